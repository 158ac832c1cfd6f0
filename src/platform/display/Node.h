// The base of everything in the display list: a transform, a look, a place in the tree, and touches.
#pragma once

#include <cstdint>

#include "platform/display/Events.h"

namespace platform {

class Painter;
class Sprite;

// 0xRRGGBB.
using Color = uint32_t;

// A soft copy of a node's shape beneath it or, for a blur, in its place. An alpha above 1 hardens the copy's edge.
struct Filter {
    enum class Kind { Halo, Blur };

    static Filter glow(Color color, double alpha, double blur) { return {Kind::Halo, color, alpha, blur}; }
    // The shadow falls down and to the right.
    static Filter dropShadow(double distance, Color color, double alpha, double blur) {
        return {Kind::Halo, color, alpha, blur, distance};
    }
    static Filter blurred(double blur) { return {Kind::Blur, 0xFFFFFF, 1, blur}; }
    // A glow made of each child's own, all of them beneath the children. It looks like the glow of the whole, and it
    // is kept while the children only move, turn or stretch.
    static Filter glowOfParts(Color color, double alpha, double blur) {
        return {Kind::Halo, color, alpha, blur, 0, true};
    }
    bool operator==(const Filter&) const = default;

    Kind kind = Kind::Halo;
    Color color = 0;
    double alpha = 1, blur = 1, distance = 0;
    bool ofParts = false;
};

class Node : public EventDispatcher {
public:
    // Both are raised on the node under the finger and then on each of its ancestors. A wheel's data is its notches.
    static constexpr std::string_view TOUCH = "touch", WHEEL = "wheel";

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(Point position) { place(position_, position); }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y) { place(scale_, Point{x, y}); }
    // In radians, clockwise.
    void setRotation(double rotation) { place(rotation_, rotation); }
    void setAlpha(double alpha) { place(alpha_, std::clamp(alpha, 0.0, 1.0)); }
    // The point of the node that lies on its position, and about which it turns and scales.
    void setPivot(double x, double y) { place(pivot_, Point{x, y}); }
    void centrePivot() { place(pivot_, localBounds().centre()); }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void setTouchable(bool touchable) { touchable_ = touchable; }
    // Whether the node and all its ancestors are visible, and on the stage.
    bool isShown() const;
    bool takesTouches() const;
    bool usesHandCursor() const { return handCursor_; }
    void setHandCursor(bool used) { handCursor_ = used; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Hidden children count. Setting a size scales the node.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);
    void setSize(double width, double height);
    Rect localBounds() const { return boundsUnder({}); }
    // In the parent's coordinates.
    Rect bounds() const { return boundsUnder(matrix()); }
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;

    virtual Matrix matrix() const;
    Matrix stageMatrix() const;
    Point localToGlobal(Point point) const { return stageMatrix() * point; }
    Point globalToLocal(Point point) const { return stageMatrix().inverted().value_or(Matrix{}) * point; }

    // Shows the node only inside the mask's rectangle. The mask lies anywhere in the tree and is no longer drawn.
    void setMask(Node& mask);
    const Node* mask() const { return mask_.get(); }
    bool isMask() const { return isMask_; }
    // The mask's coordinates as seen from this node's; nothing if the node is scaled to nothing.
    std::optional<Matrix> maskMatrix() const;
    const std::optional<Filter>& filter() const { return filter_; }
    void setFilter(std::optional<Filter> filter) { place(filter_, filter); }

    Sprite* parent() const { return parent_; }
    // Whether the node is this one or lies inside it.
    bool contains(const Node& node) const;
    // Takes the node out for good. Its input, subscriptions, timers and tweens, and those of its children, end at
    // once; it is destroyed after the current turn of the loop, so its own handler may call this.
    void drop();

    // The topmost node that takes a touch at this point of the parent's coordinates.
    Node* hitTestFromParent(Point point);
    void onTouch(const Owner& owner, std::function<void(const Touch&)> handler);
    // Calls back when a touch that began on the node ends, wherever that is.
    void onTouchEnded(const Owner& owner, std::function<void()> handler);
    // Calls back when a touch that began on the node ends on it too, as a button acts.
    void onTouchEndedOn(const Owner& owner, std::function<void()> handler);

    virtual void paint(Painter& painter) const = 0;
    // Changes whenever what the node paints does, but not with its own transform.
    uint64_t revision() const { return revision_; }

protected:
    virtual Node* hitTest(Point local) { return localBounds().contains(local) ? this : nullptr; }
    virtual void retireTree() { retire(); }
    void contentChanged();
    void placementChanged();

private:
    friend class Sprite;

    template <class T>
    void place(T& field, const T& value) {
        if (field == value) return;
        field = value;
        placementChanged();
    }

    Sprite* parent_ = nullptr;
    Point position_, scale_{1, 1}, pivot_;
    double rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true, isMask_ = false, handCursor_ = false;
    Ref<Node> mask_;
    std::optional<Filter> filter_;
    std::string name_;
    uint64_t revision_ = 0;
};

}  // namespace platform
