// Breaks a text into lines and places its glyphs in a field.
#pragma once

#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace platform {

class Font;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center };

struct TextFormat {
    std::string font;
    double size = 12;
    Color color = 0;
    Align align = Align::Center;
    bool bold = false, italic = false;
    VerticalAlign verticalAlign = VerticalAlign::Center;
};

class TextLayout {
public:
    struct Glyph {
        char32_t character;
        Point pen;  // on the baseline
    };

    // A side of kUnbounded takes the text's own extent. What does not fit is cut off, and an ellipsis says so.
    static constexpr double kUnbounded = 1e9;
    TextLayout(std::u32string text, const TextFormat& format, double width, double height);

    Font* font;
    double size;
    std::vector<Glyph> glyphs;
    Point field;       // the field's width and height
    Point extent;      // the text's
    bool fits = true;  // nothing was cut off, and no word had to be broken

private:
    double widthOf(std::u32string_view line) const;
    size_t fittingLength(std::u32string_view text, double width) const;
    std::vector<std::u32string> breakLines(std::u32string_view text, double width, size_t mostLines);
    void place(const std::vector<std::u32string>& lines, const TextFormat& format);
};

}  // namespace platform
