/*
 * Turns touches into a pressed look and a TRIGGERED event. The touch handler and both texture
 * setters end in showPressed, which chooses texture and scale from the pressed flag, so a texture
 * replaced during a press shows at once. Only the inner face is scaled, never the button itself.
 */
#include "platform/display/Button.h"

namespace platform {
namespace {
constexpr double kPressedScale = 0.93;
}

Button::Button(const Texture& up) : face_(add<Sprite>()), body_(face_.add<Image>()) {
    setUpState(up);
    setHandCursor(true);
    onTouch(*this, [this](const Touch& touch) { follow(touch); });
}

void Button::setUpState(const Texture& texture) {
    up_ = texture;
    setFrame({0, 0, up_.width, up_.height});
    // Pivot and position share the centre, so the face shrinks towards its middle: a 200 wide
    // picture at 0.93 spans 7 to 193.
    face_.setPivot(up_.width / 2, up_.height / 2);
    face_.setPosition(up_.width / 2, up_.height / 2);
    showPressed(isPressed_);
}

void Button::setDownState(const Texture& texture) {
    down_ = texture;
    showPressed(isPressed_);
}

TextField& Button::setLabel(const std::string& text, const TextFormat& format) {
    label_.drop();
    TextField& label = face_.add<TextField>(up_.width, up_.height, text, format);
    label_ = label;
    return label;
}

void Button::follow(const Touch& touch) {
    const bool isOver = localBounds().contains(globalToLocal(touch.position));
    // Ended and Cancelled both clear the pressed look, as does sliding off.
    showPressed(isOver && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved));
    if (isOver && touch.phase == TouchPhase::Ended) dispatchEvent(TRIGGERED);
}

void Button::showPressed(bool pressed) {
    isPressed_ = pressed;
    body_.setTexture(pressed && down_.bitmap ? down_ : up_);
    face_.setScale(pressed && !down_.bitmap ? kPressedScale : 1);
}

}  // namespace platform
