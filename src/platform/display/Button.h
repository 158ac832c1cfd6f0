// A picture with an optional label that looks pressed under the finger and is triggered by a release over it.
#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform {

class Button : public Sprite {
public:
    static constexpr std::string_view TRIGGERED = "triggered";

    explicit Button(const Texture& up);

    void setUpState(const Texture& texture);
    // Without one, the pressed button shrinks a little.
    void setDownState(const Texture& texture);
    // Shows a label over the whole picture, in place of an earlier one.
    TextField& setLabel(const std::string& text, const TextFormat& format);
    // Empty until there is a label.
    TextField* label() const { return label_.get(); }
    // What moves with the pressed look; further texts or icons go here.
    Sprite& face() { return face_; }

protected:
    Node* hitTest(Point local) override { return Node::hitTest(local); }  // NOLINT(bugprone-parent-virtual-call)

private:
    void follow(const Touch& touch);
    void showPressed(bool pressed);

    Texture up_, down_;
    Sprite& face_;
    Image& body_;
    Ref<TextField> label_;
    bool isPressed_ = false;
};

}  // namespace platform
