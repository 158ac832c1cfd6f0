// The root of the display list. It has the window's size and hands the finger and the keys to the nodes.
#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class Stage : public Sprite {
public:
    static constexpr std::string_view RESIZE = "resize", KEY_DOWN = "keyDown", KEY_UP = "keyUp",
                                      TEXT_INPUT = "textInput", ENTER_FRAME = "enterFrame",
                                      EXIT_FRAME = "exitFrame";  // the last thing before a frame is drawn

    Stage(int width, int height) : width_(width), height_(height) {}

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void resize(int width, int height);

    // A touch stays with the node on which it began, and its position is held inside the stage.
    void touch(Touch touch);
    // Makes the next press land on what lies at that point now, even if it has moved on by then.
    void aim(Point position) { aimed_ = chainAt(position); }
    void wheel(Point position, double notches);
    Node* nodeAt(Point position) { return hitTestFromParent(position); }

    void destroyAfterTurn(std::unique_ptr<Node> node) { dropped_.push_back(std::move(node)); }
    void destroyDropped();

    // The node that takes typed text, if any.
    Ref<Node> focus;

private:
    std::vector<Ref<Node>> chainAt(Point position);

    int width_, height_;
    std::vector<Ref<Node>> aimed_, touched_;  // from the node under the finger up to the stage
    std::vector<std::unique_ptr<Node>> dropped_;
};

// The stage of the running runtime.
Stage& stage();

}  // namespace platform
