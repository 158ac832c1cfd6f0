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
    // A tap leaves a shadow behind for a moment after the finger has come up, so that the second tap of a quick
    // double tap cannot act on what the first one changed, which the player has not seen yet. Around the tap's spot a
    // press reaches nothing unless it lands on the very node that the tap acted on, still showing there: not what the
    // tap opened, built or moved in there, while quick taps on a button that stays all count. Over the place of what
    // the tap hid or removed, such as a window that its button closed, a press reaches nothing that lay beneath it.
    void touch(Touch touch);
    bool holdsBack(Point position) { return holdsBack(chainAt(inside(position)), inside(position)); }
    // Makes the next press land on what lies at that point now, even if it has moved on by then.
    void aim(Point position) { aimed_ = chainAt(inside(position)); }
    void wheel(Point position, double notches);
    Node* nodeAt(Point position) { return hitTestFromParent(position); }

    void destroyAfterTurn(std::unique_ptr<Node> node) { dropped_.push_back(std::move(node)); }
    void destroyDropped();

    // The node that takes typed text, if any.
    Ref<Node> focus;

private:
    // A node of a touch's chain, as it was when the finger went down.
    struct Link {
        Ref<Node> node;
        Ref<Sprite> parent;
        Rect area;     // on the stage
        size_t place;  // among its parent's children
        bool takesTouches;
    };
    struct Press {
        std::vector<Link> links;  // from the node under the finger up to the stage, less the stage
        Ref<Node> acted;          // the innermost one that listens to touches
        Rect actedArea;           // on the stage
        bool isActedOn = false;
        Point position;
        bool isHeldBack = false;
    };
    struct Shadow {
        long long until = 0;  // the first step that it no longer holds
        Rect spot;
        Ref<Node> acted;
        Rect gone;           // where what the tap took away lay
        Ref<Sprite> parent;  // of what was taken away, and its place there
        size_t place = 0;
    };

    Point inside(Point position) const;
    std::vector<Ref<Node>> chainAt(Point position);
    static Node* actedOn(const std::vector<Ref<Node>>& chain);
    Press pressOf(const std::vector<Ref<Node>>& chain, Point position) const;
    bool holdsBack(const std::vector<Ref<Node>>& chain, Point position) const;
    void castShadow(Point release);
    bool isUncovered(const Node& node) const;

    int width_, height_;
    std::vector<Ref<Node>> aimed_, touched_;  // from the node under the finger up to the stage
    std::vector<std::unique_ptr<Node>> dropped_;
    long long steps_ = 0;
    Press press_;
    Shadow shadow_;
};

// The stage of the running runtime.
Stage& stage();

}  // namespace platform
