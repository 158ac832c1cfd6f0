/*
 * Turns atlas pictures and a label into a button, through setters that return the button so that
 * calls can be chained. The label's words are kept here and reach the base button in
 * setTextFormat, together with their style. Position and glow work on the label made there, so
 * they must come after it.
 */
#include "Game/utils/ui/TextToButton.h"

#include "Game/data/resource/Assets.h"

namespace game {

TextToButton::TextToButton(const std::string& atlas, const std::string& up, std::string label)
    : Button(Assets::getTexture(atlas, up)), text_(std::move(label)) {}

TextToButton& TextToButton::setTextureUp(const std::string& atlas, const std::string& name) {
    setUpState(Assets::getTexture(atlas, name));
    return *this;
}

TextToButton& TextToButton::setTextureDown(const std::string& atlas, const std::string& name) {
    setDownState(Assets::getTexture(atlas, name));
    return *this;
}

TextToButton& TextToButton::setText(std::string label) {
    // Only stores the words; setTextFormat has to follow for them to show.
    text_ = std::move(label);
    return *this;
}

TextToButton& TextToButton::setTextFormat(const std::string& font, double size, Color color, Align align, bool bold,
                                          bool italic) {
    setLabel(text_, {font, size, color, align, bold, italic});
    return *this;
}

TextToButton& TextToButton::setTextPosition(double x, double y) {
    label()->setPosition(x, y);
    return *this;
}

TextToButton& TextToButton::setTextGlow(Color color, double alpha, double blur) {
    label()->setFilter(Filter::glow(color, alpha, blur));
    return *this;
}

TextToButton& TextToButton::onClick(std::function<void()> callback) {
    // The earlier listener goes first, or one press would run both the old callback and the new
    // one.
    removeEventListener(TRIGGERED, *this);
    addEventListener(TRIGGERED, *this, std::move(callback));
    return *this;
}

}  // namespace game
