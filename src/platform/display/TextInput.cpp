/*
 * Edits one line of text held as decoded characters, with a caret and an anchor; what lies between
 * the two is selected. Keys, typed text and touches arrive through the stage or the node itself,
 * change the characters or the caret, and end in a refresh that shows the text, fits the letters,
 * places the marks and slides the line. Keys and text act only while this input has the stage's
 * focus.
 */
#include "platform/display/TextInput.h"

#include "platform/base/Utf8.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

constexpr double kMargin = 4, kCaretWidth = 2, kCaretShare = 1.15, kSelectionAlpha = 0.45, kShrinkStep = 0.94;
constexpr Color kSelectionColor = 0x35E0E8;
constexpr int kBlinkSteps = 32;

bool isControl(char32_t character) { return character < U' ' || (character >= 0x7F && character < 0xA0); }

}  // namespace

TextInput::TextInput(double width, double height, const TextFormat& format, size_t maxChars)
    : line_(add<Sprite>()),
      selection_(line_.add<Quad>(1, format.size * kCaretShare, kSelectionColor, kSelectionAlpha)),
      field_(line_.add<TextField>(width, height, "", format)),
      caret_(line_.add<Quad>(kCaretWidth, format.size * kCaretShare, format.color)),
      maxChars_(maxChars),
      size_(format.size),
      smallestSize_(format.size) {
    setFrame({0, 0, width, height});
    field_.setAutoSize(AutoSize::Horizontal);
    for (Quad* mark : {&selection_, &caret_}) mark->setY((height - mark->height()) / 2);
    // The mask belongs to the input and not to the line, so it stays put while the line slides.
    line_.setMask(add<Quad>(width, height));
    onTouch(*this, [this](const Touch& touch) { follow(touch); });
    add<Quad>(width, height, 0, 0);  // takes the touches beside the text

    stage().onTouch(*this, [this](const Touch& touch) {
        const bool isElsewhere = touch.phase == TouchPhase::Began && !stageBounds().contains(touch.position);
        if (isElsewhere && hasFocus()) stage().focus = {};
    });
    stage().addEventListener(Stage::KEY_DOWN, *this, [this](const Event& event) { press(event.key); });
    stage().addEventListener(Stage::TEXT_INPUT, *this, [this](const Event& event) { type(event.text); });
    stage().addEventListener(Stage::EXIT_FRAME, *this, &TextInput::blink);
    refresh();
}

std::string TextInput::text() const { return encodeUtf8(characters_); }

void TextInput::setText(const std::string& text) {
    characters_ = decodeUtf8(text);
    // The old caret may lie beyond the new text, so both it and the anchor go to the end before
    // anything is measured.
    moveCaret(characters_.size(), false);
}

void TextInput::restrictTo(const std::string& allowed) { allowed_ = decodeUtf8(allowed); }

void TextInput::shrinkTo(double smallestSize) {
    smallestSize_ = std::min(smallestSize, size_);
    refresh();
}

bool TextInput::hasFocus() const { return stage().focus.get() == this; }

void TextInput::follow(const Touch& touch) {
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) return;
    stage().focus = *this;
    // The line's own coordinates allow for its slide. The first touch sets the anchor too, and a
    // drag leaves it there, which selects.
    moveCaret(indexAt(line_.globalToLocal(touch.position).x), touch.phase == TouchPhase::Moved);
}

void TextInput::press(const Key& key) {
    if (!hasFocus()) return;
    const size_t before = caretIndex_ - (caretIndex_ > 0 ? 1 : 0),
                 after = std::min(caretIndex_ + 1, characters_.size());
    // An arrow without shift leaves a selection at its edge: with the anchor at 2 and the caret at
    // 5, left goes to 2 and right to 5.
    const bool collapses = anchor_ != caretIndex_ && !key.shift;
    switch (key.code) {
        case Key::LEFT: return moveCaret(collapses ? std::min(anchor_, caretIndex_) : before, key.shift);
        case Key::RIGHT: return moveCaret(collapses ? std::max(anchor_, caretIndex_) : after, key.shift);
        case Key::HOME: return moveCaret(0, key.shift);
        case Key::END: return moveCaret(characters_.size(), key.shift);
        case Key::ENTER: stage().focus = {}; return;
        case Key::BACKSPACE:
        case Key::DELETE:
            // With nothing selected, moving the caret alone selects the one neighbour to erase. At
            // the end of the text in that direction the caret stays, and nothing is erased.
            if (anchor_ == caretIndex_) caretIndex_ = key.code == Key::DELETE ? after : before;
            return eraseSelection();
        case 'A':
            if (!key.control) return;
            anchor_ = 0;
            return moveCaret(characters_.size(), true);
        default: return;
    }
}

void TextInput::type(const std::string& text) {
    if (!hasFocus()) return;
    // Done first, so that the erased characters make room under the limit.
    eraseSelection();
    for (char32_t character : decodeUtf8(text)) {
        if (characters_.size() >= maxChars_) break;
        if (isControl(character) || (!allowed_.empty() && allowed_.find(character) == std::u32string::npos)) continue;
        characters_.insert(caretIndex_++, 1, character);
    }
    moveCaret(caretIndex_, false);
}

void TextInput::eraseSelection() {
    const size_t from = std::min(anchor_, caretIndex_);
    characters_.erase(from, std::max(anchor_, caretIndex_) - from);
    moveCaret(from, false);
}

void TextInput::moveCaret(size_t index, bool keepsSelecting) {
    caretIndex_ = index;
    if (!keepsSelecting) anchor_ = index;
    refresh();
}

double TextInput::offsetOf(size_t index) const {
    const TextLayout& layout = field_.layout();
    // Glyphs are indexed as characters; an index past the last one means the end of the text.
    return index < layout.glyphs.size() ? layout.glyphs[index].pen.x : layout.extent.x;
}

size_t TextInput::indexAt(double x) const {
    // A letter's middle decides the side: for one from 10 to 20, a touch at 14 goes before it and
    // one at 16 after it.
    size_t index = 0;
    while (index < characters_.size() && x > (offsetOf(index) + offsetOf(index + 1)) / 2) ++index;
    return index;
}

void TextInput::fitLetters() {
    TextFormat format = field_.format();
    // Starts from the full size each time, so that letters grow back when the text gets shorter.
    format.size = size_;
    field_.setFormat(format);
    const double room = localBounds().width - 2 * kMargin;
    while (field_.layout().extent.x > room && format.size > smallestSize_) {
        // Never steps below the smallest size, so the loop ends there even if the text is still
        // too long; the line then slides.
        format.size = std::max(smallestSize_, format.size * kShrinkStep);
        field_.setFormat(format);
    }
}

void TextInput::refresh() {
    field_.setText(text());
    fitLetters();
    const double caret = offsetOf(caretIndex_), anchor = offsetOf(anchor_), room = localBounds().width - 2 * kMargin;
    caret_.setX(caret - kCaretWidth / 2);
    selection_.setX(std::min(caret, anchor));
    selection_.setScaleX(std::abs(caret - anchor));

    // A text longer than the input slides, so that the caret stays in sight.
    const double spare = room - field_.layout().extent.x;
    const Align align = field_.format().align;
    const double aligned = align == Align::Left ? 0 : align == Align::Center ? spare / 2 : spare;
    // Moves the last slide just enough to keep the caret in the room. With a room of 100 and a
    // text of 150, a caret at 150 slides the line to -50, and one then put at 40 brings it to -40.
    // The later clamp leaves no gap at either end.
    const double slid = std::clamp(line_.x() - kMargin, -caret, room - caret);
    line_.setX(kMargin + (spare >= 0 ? aligned : std::clamp(slid, spare, 0.0)));
    // Restarts the blinking, so the caret shows at once after an edit or a move.
    stillSteps_ = 0;
    blink();
}

void TextInput::blink() {
    // A hidden input gives up the focus, so it takes no more keys.
    if (hasFocus() && !isShown()) stage().focus = {};
    stillSteps_ = (stillSteps_ + 1) % (2 * kBlinkSteps);
    caret_.setVisible(hasFocus() && stillSteps_ < kBlinkSteps);
    selection_.setVisible(hasFocus());
}

}  // namespace platform
