/*
 * Lays a text out only when its layout or a size that depends on it is asked for, and keeps the
 * result until the text, format or sizing mode changes. Painting and measuring share that one
 * layout, so they agree.
 */
#include "platform/display/TextField.h"

#include "platform/base/Utf8.h"
#include "platform/display/Painter.h"

namespace platform {
namespace {

constexpr double kShrinkStep = 0.94, kSmallestShare = 0.55;
// No field shows more than this, and a stranger's text may be megabytes long.
constexpr size_t kLongestText = 4000;

}  // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : field_{width, height}, text_(std::move(text)), format_(std::move(format)) {}

void TextField::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    changed();
}

void TextField::setFormat(const TextFormat& format) {
    format_ = format;
    changed();
}

void TextField::setAutoSize(AutoSize autoSize) {
    autoSize_ = autoSize;
    changed();
}

void TextField::changed() {
    // This destroys the kept layout, so a reference from layout() must not be held across a
    // change.
    layout_.reset();
    contentChanged();
}

const TextLayout& TextField::layout() const {
    if (!layout_) layout_ = layOut();
    return *layout_;
}

TextLayout TextField::layOut() const {
    const std::u32string characters = decodeUtf8(std::string_view(text_).substr(0, kLongestText));
    const double width = autoSize_ == AutoSize::Horizontal ? TextLayout::kUnbounded : field_.x;
    const double height = autoSize_ == AutoSize::Vertical ? TextLayout::kUnbounded : field_.y;
    // Starts at the full size and stops at the first that fits, or at the last one above the
    // smallest share. From 20 the floor is 11: the ninth step gives about 11.46, the next would
    // give 10.77, so the text is cut at 11.46. The field's own format keeps its size.
    for (TextFormat format = format_;; format.size *= kShrinkStep) {
        TextLayout layout(characters, format, width, height);
        if (layout.fits || autoSize_ != AutoSize::Shrink || format.size * kShrinkStep < format_.size * kSmallestShare)
            return layout;
    }
}

Rect TextField::boundsUnder(const Matrix& matrix) const {
    // A field of fixed size is measured without laying out its text.
    const Point size = autoSize_ == AutoSize::None ? field_ : layout().field;
    return matrix * Rect{0, 0, size.x, size.y};
}

void TextField::paint(Painter& painter) const { painter.text(layout(), format_.color); }

}  // namespace platform
