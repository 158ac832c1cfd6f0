/*
 * Owns child nodes in drawing order and passes measuring, painting, touches and retirement down to
 * them. A node changes parents by being taken out of one list and appended to another, so it has
 * one owner at a time.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Painter.h"

namespace platform {

Node& Sprite::append(std::unique_ptr<Node> child) {
    Node& node = *children_.emplace_back(std::move(child));
    node.parent_ = this;
    if (!lease()) node.retireTree();
    node.placementChanged();
    return node;
}

void Sprite::adopt(Node& node) {
    if (node.parent_) append(node.parent_->take(node));
}

void Sprite::dropChildren() {
    // Goes by index from the back, since a drop takes the child out of this very vector and would
    // spoil an iterator.
    for (size_t left = children_.size(); left > 0; --left) children_[left - 1]->drop();
}

std::unique_ptr<Node> Sprite::take(Node& child) {
    child.placementChanged();
    child.parent_ = nullptr;
    // The child must be in this sprite, as the search result is used unchecked.
    const auto place = std::find_if(children_.begin(), children_.end(), [&](auto& own) { return own.get() == &child; });
    std::unique_ptr<Node> taken = std::move(*place);
    children_.erase(place);
    return taken;
}

Rect Sprite::boundsUnder(const Matrix& matrix) const {
    if (frame_) return matrix * *frame_;
    std::optional<Rect> all;
    for (const auto& child : children_) {
        const Rect own = child->boundsUnder(matrix * child->matrix());
        // Children without any size are left out, so an empty one far away does not stretch the
        // box.
        if (own.width > 0 || own.height > 0) all = all ? all->united(own) : own;
    }
    return all.value_or(matrix * Rect{});
}

void Sprite::paint(Painter& painter) const {
    for (const auto& child : children_) painter.child(*child);
}

Node* Sprite::hitTest(Point local) {
    // Topmost first. A reversed range would need <ranges>, which the linter's compiler cannot read with this library.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)  // NOLINT(modernize-loop-convert)
        if (Node* hit = (*child)->hitTestFromParent(local)) return hit;
    // A gap between children is no hit, even inside the frame; a sprite that wants touches there
    // needs a child to fill it.
    return nullptr;
}

void Sprite::retireTree() {
    retire();
    for (const auto& child : children_) child->retireTree();
}

}  // namespace platform
