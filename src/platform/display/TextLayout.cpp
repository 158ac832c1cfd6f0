/*
 * Turns a text into glyph positions in one pass through the constructor: it replaces undrawable
 * characters, breaks the text into lines, measures them, then places each glyph on its baseline.
 * Breaking and placing both use the same font advances, so a line that was measured to fit is
 * drawn at that width. `fits` starts true and drops to false as soon as the field is too low, text
 * is cut or a word is split.
 */
#include "platform/display/TextLayout.h"

#include "platform/base/Numbers.h"
#include "platform/display/Font.h"

namespace platform {
namespace {

// A line's box has air above and below its letters, so a field may be this share of a line shorter than its lines.
constexpr double kLineSlack = 0.2;
constexpr char32_t kEllipsis = U'…';

}  // namespace

TextLayout::TextLayout(std::u32string text, const TextFormat& format, double width, double height)
    : font(&Font::find(format.font, format.bold, format.italic)), size(format.size) {
    // Characters are swapped before any measuring, so that widths belong to the glyphs that get
    // drawn. Newlines stay, because line breaking looks for them.
    for (char32_t& character : text)
        if (character != U'\n') character = font->drawable(character);
    const double lineHeight = font->lineHeight() * size;
    const int room = toInt(height / lineHeight + kLineSlack);
    const std::vector<std::u32string> lines = breakLines(text, width, std::max(room, 1));
    // A field too low for even one line still gets one, but counts as not fitting.
    if (room == 0 && !lines.empty()) fits = false;

    for (const std::u32string& line : lines) extent.x = std::max(extent.x, widthOf(line));
    extent.y = lineHeight * static_cast<double>(lines.size());
    field = {width == kUnbounded ? extent.x : width, height == kUnbounded ? extent.y : height};
    place(lines, format);
}

double TextLayout::widthOf(std::u32string_view line) const {
    double width = 0;
    for (char32_t character : line) width += font->advance(character) * size;
    return width;
}

// How many characters go on a line; at least one, so that breaking always gets on.
size_t TextLayout::fittingLength(std::u32string_view text, double width) const {
    size_t length = 0;
    while (length < text.size() && text[length] != U'\n') {
        width -= font->advance(text[length]) * size;
        // The first character is taken even if it is too wide; otherwise a narrow field would give
        // empty lines forever.
        if (width < 0 && length > 0) break;
        ++length;
    }
    return length;
}

std::vector<std::u32string> TextLayout::breakLines(std::u32string_view text, double width, size_t mostLines) {
    std::vector<std::u32string> lines;
    while (!text.empty()) {
        size_t length = fittingLength(text, width);
        // On the last allowed line, anything but blanks left over means a cut: the line is fitted
        // again, narrower by the ellipsis.
        if (lines.size() + 1 == mostLines && text.find_first_not_of(U" \n", length) != std::u32string_view::npos) {
            fits = false;
            lines.emplace_back(text.substr(0, fittingLength(text, width - widthOf({&kEllipsis, 1})))) += kEllipsis;
            break;
        }
        const auto isBlank = [&](size_t at) { return at < text.size() && (text[at] == U' ' || text[at] == U'\n'); };
        if (length < text.size() && !isBlank(length)) {
            // The line ended inside a word, so it goes back to the last gap. A hyphen stays on the
            // line and a space does not: "well-known" may break after "well-".
            const size_t gap = text.substr(0, length).find_last_of(U" -");
            if (gap == std::u32string_view::npos)
                fits = false;
            else
                length = text[gap] == U'-' ? gap + 1 : gap;
        }
        lines.emplace_back(text.substr(0, length));
        if (lines.size() == mostLines) break;
        // Just one blank is swallowed at a break, so "a\n\nb" keeps its empty middle line.
        text.remove_prefix(isBlank(length) ? length + 1 : length);
    }
    return lines;
}

void TextLayout::place(const std::vector<std::u32string>& lines, const TextFormat& format) {
    const double indent = format.align == Align::Left ? 0 : format.align == Align::Center ? 0.5 : 1;
    Point pen{0, font->ascent() * size + (format.verticalAlign == VerticalAlign::Top ? 0 : (field.y - extent.y) / 2)};
    for (const std::u32string& line : lines) {
        // The spare width goes left of the line by share: with 40 spare, a centred line starts at
        // 20 and a right-aligned one at 40.
        pen.x = (field.x - widthOf(line)) * indent;
        for (char32_t character : line) {
            glyphs.push_back({character, pen});
            pen.x += font->advance(character) * size;
        }
        pen.y += font->lineHeight() * size;
    }
}

}  // namespace platform
