/*
 * Adds chainable styling to a text field. Colour, italics and top alignment each take the current
 * format, change one member and set the whole again, so the other settings survive and the calls
 * may come in any order. Glow, shadow and outline go through the filter instead.
 */
#include "Game/utils/ui/TextToGUI.h"

#include "Game/data/config/DLang.h"

namespace game {
namespace {

// A faint blur, made opaque by a large alpha, is an outline.
constexpr double kOutlineAlpha = 14, kOutlineBlurPerSize = 0.034, kOutlineDropPerSize = 0.05;

}  // namespace

TextToGUI::TextToGUI(double width, double height, const std::string& font, double size, Color color, Align align,
                     std::string text, bool bold)
    : TextField(width, height, std::move(text), {font, size, color, align, bold}) {}

TextToGUI& TextToGUI::setColor(Color color) {
    TextFormat changed = format();
    changed.color = color;
    setFormat(changed);
    return *this;
}

TextToGUI& TextToGUI::setItalic() {
    TextFormat changed = format();
    changed.italic = true;
    setFormat(changed);
    return *this;
}

TextToGUI& TextToGUI::alignTop() {
    TextFormat changed = format();
    changed.verticalAlign = VerticalAlign::Top;
    setFormat(changed);
    return *this;
}

TextToGUI& TextToGUI::setGlow(Color color, double alpha, double blur) {
    setFilter(Filter::glow(color, alpha, blur));
    return *this;
}

TextToGUI& TextToGUI::setShadow(double alpha, double blur, double distance, Color color) {
    setFilter(Filter::dropShadow(distance, color, alpha, blur));
    return *this;
}

TextToGUI& TextToGUI::setOutline() {
    // Blur and drop follow the letter size at the moment of the call: size 50 gives a blur of 1.7
    // and a drop of 2.5. A size set later does not change them.
    return setShadow(kOutlineAlpha, format().size * kOutlineBlurPerSize, format().size * kOutlineDropPerSize,
                     DLang::INK);
}

}  // namespace game
