/*
 * Places a node in its parent, finds what a touch hits and reports changes. Matrices multiply from
 * the root down, and hit tests undo them with inverses. News travels the other way: contentChanged
 * raises the revision, and placementChanged passes it to the parent's contentChanged, up to the
 * root.
 */
#include "platform/display/Node.h"

#include "platform/display/Stage.h"

namespace platform {
namespace {

// The scale that gives the wanted size, mirrored if the old one was.
double scaleFor(double wanted, double unscaled, double old) {
    // A node 50 wide at scale -1 that should be 100 wide gets -2. One without extent keeps its
    // scale, as nothing could be divided.
    return unscaled > 0 ? std::copysign(wanted / unscaled, old) : old;
}

}  // namespace

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    // The parent is told directly, because placementChanged stays silent for a node that has just
    // been hidden.
    if (parent_) parent_->contentChanged();
}

// A tree that does not end at the stage is never shown, whatever its flags say.
bool Node::isShown() const { return visible_ && (parent_ ? parent_->isShown() : this == &stage()); }

bool Node::takesTouches() const {
    return visible_ && touchable_ && (parent_ ? parent_->takesTouches() : this == &stage());
}

void Node::setWidth(double width) { setScaleX(scaleFor(width, localBounds().width, scaleX())); }

void Node::setHeight(double height) { setScaleY(scaleFor(height, localBounds().height, scaleY())); }

void Node::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Matrix Node::matrix() const {
    Matrix m{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const double sine = std::sin(rotation_), cosine = std::cos(rotation_);
        m = Matrix{cosine, sine, -sine, cosine} * m;
    }
    // Scale applies first, then rotation, and the shift puts the pivot on the position. With scale
    // 2, pivot x 10 and position x 50, tx is 30, so local 10 lands on 50.
    const Point origin = position_ - m * pivot_;
    m.tx = origin.x, m.ty = origin.y;
    return m;
}

Matrix Node::stageMatrix() const { return parent_ ? parent_->stageMatrix() * matrix() : matrix(); }

void Node::setMask(Node& mask) {
    mask_ = mask;
    mask.place(mask.isMask_, true);
    placementChanged();
}

std::optional<Matrix> Node::maskMatrix() const {
    // The mask may sit elsewhere in the tree, so its matrix goes through the stage into this
    // node's space. A node scaled to zero has no inverse and gives nothing. Call this only with a
    // mask set.
    const std::optional<Matrix> fromStage = stageMatrix().inverted();
    if (!fromStage) return {};
    return *fromStage * mask_->stageMatrix();
}

bool Node::contains(const Node& node) const { return &node == this || (node.parent_ && contains(*node.parent_)); }

void Node::drop() {
    if (!parent_ || !lease()) return;
    retireTree();
    // The node leaves its parent now but is handed to the stage to be destroyed later, so its own
    // handler can drop it and still return.
    stage().destroyAfterTurn(parent_->take(*this));
}

Node* Node::hitTestFromParent(Point point) {
    if (!visible_ || !touchable_ || isMask_) return nullptr;
    const std::optional<Matrix> fromParent = matrix().inverted();
    // A node scaled to zero cannot be hit.
    if (!fromParent) return nullptr;
    const Point local = *fromParent * point;
    if (mask_) {
        const std::optional<Matrix> toMask = mask_->stageMatrix().inverted();
        // The point is tested in the mask's own space, so a rotated mask works too. Only its
        // bounds count, not its picture.
        if (!toMask || !mask_->localBounds().contains(*toMask * localToGlobal(local))) return nullptr;
    }
    return hitTest(local);
}

void Node::onTouch(const Owner& owner, std::function<void(const Touch&)> handler) {
    addEventListener(TOUCH, owner, [handler = std::move(handler)](const Event& event) { handler(event.touch); });
}

void Node::onTouchEnded(const Owner& owner, std::function<void()> handler) {
    onTouch(owner, [handler = std::move(handler)](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) handler();
    });
}

void Node::onTouchEndedOn(const Owner& owner, std::function<void()> handler) {
    onTouch(owner, [this, handler = std::move(handler)](const Touch& touch) {
        if (touch.phase != TouchPhase::Ended) return;
        // Without a parent, stage coordinates serve as the parent's. The hit must be this node or
        // a descendant, so a release after sliding off does nothing.
        const Node* hit = hitTestFromParent(parent_ ? parent_->globalToLocal(touch.position) : touch.position);
        if (hit && contains(*hit)) handler();
    });
}

void Node::contentChanged() {
    ++revision_;
    placementChanged();
}

// The news stops at the first hidden node, so hidden animations never cause a frame.
void Node::placementChanged() {
    // A mask reports its changes even while invisible.
    if ((visible_ || isMask_) && parent_) parent_->contentChanged();
}

}  // namespace platform
