// A node that holds other nodes; later children lie above earlier ones.
#pragma once

#include "platform/display/Node.h"

namespace platform {

// Where a new child goes, and the name by which tests and tools find it.
struct At {
    static At point(Point place) { return {place.x, place.y, {}}; }

    double x = 0, y = 0;
    std::string name;
};

class Sprite : public Node {
public:
    // Builds a child on top of the others. The sprite owns it until it is dropped.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(append(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    template <class T, class... Arguments>
    T& add(At at, Arguments&&... arguments) {
        T& child = add<T>(std::forward<Arguments>(arguments)...);
        child.setPosition(at.x, at.y);
        if (!at.name.empty()) child.setName(std::move(at.name));
        return child;
    }
    Node& append(std::unique_ptr<Node> child);
    // Moves a node from wherever it is to the top of this sprite.
    void adopt(Node& node);
    void dropChildren();
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // From now on the sprite measures this much, whatever it holds.
    void setFrame(const Rect& frame) { frame_ = frame; }

    Rect boundsUnder(const Matrix& matrix) const override;
    void paint(Painter& painter) const override;

protected:
    Node* hitTest(Point local) override;
    void retireTree() override;

private:
    friend class Node;
    std::unique_ptr<Node> take(Node& child);

    std::vector<std::unique_ptr<Node>> children_;
    std::optional<Rect> frame_;
};

}  // namespace platform
