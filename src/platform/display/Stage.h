// The root of the display list. It has the window's size and hands the finger and the keys to the nodes.
#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class Stage : public Sprite {
public:
    static constexpr std::string_view RESIZE = "resize", KEY_DOWN = "keyDown", KEY_UP = "keyUp",
                                      TEXT_INPUT = "textInput", ENTER_FRAME = "enterFrame",
                                      EXIT_FRAME = "exitFrame";  // the last thing before a frame is drawn

    Stage(int width, int height);

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void resize(int width, int height);

    // A touch stays with the node on which it began, and its position is held inside the stage.
    //
    // A touch whose press or release hides or removes what it is on leaves a shadow over that place for a moment. A
    // touch that begins in the shadow on what lay beneath, such as the second tap of a quick double tap on a button
    // that closes its window, reaches nothing: it cannot act on what the first one uncovered.
    void touch(Touch touch);
    bool holdsBack(Point position);
    // Makes the next press land on what lies at that point now, even if it has moved on by then.
    void aim(Point position) { aimed_ = chainAt(inside(position)); }
    void wheel(Point position, double notches);
    Node* nodeAt(Point position) { return hitTestFromParent(position); }

    void destroyAfterTurn(std::unique_ptr<Node> node) { dropped_.push_back(std::move(node)); }
    void destroyDropped();

    // The node that takes typed text, if any.
    Ref<Node> focus;

private:
    // A node of a touch's chain, as it was before the touch was handed to it.
    struct Link {
        Node* node;
        Sprite* parent;
        Matrix toStage;
        bool takesTouches;
        size_t place;  // among its parent's children
    };
    struct Shadow {
        Rect area;
        long long until = 0;  // the first step that it no longer holds
        Ref<Sprite> parent;   // of what was taken away, and its place there
        size_t place = 0;
    };

    Point inside(Point position) const;
    std::vector<Ref<Node>> chainAt(Point position);
    std::vector<Link> linksOf(const std::vector<Ref<Node>>& chain) const;
    void castShadow(const std::vector<Link>& before);
    bool isUncovered(const Node& node) const;

    int width_, height_;
    std::vector<Ref<Node>> aimed_, touched_;  // from the node under the finger up to the stage
    std::vector<std::unique_ptr<Node>> dropped_;
    long long steps_ = 0;
    Shadow shadow_;
};

// The stage of the running runtime.
Stage& stage();

}  // namespace platform
