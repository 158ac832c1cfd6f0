#include "platform/display/Stage.h"

#include <utility>

namespace platform {

void Stage::resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width, height_ = height;
    contentChanged();
    dispatchEvent(RESIZE);
}

std::vector<Ref<Node>> Stage::chainAt(Point position) {
    std::vector<Ref<Node>> chain;
    Node* hit = nodeAt(position);
    for (Node* node = hit ? hit : this; node; node = node->parent()) chain.emplace_back(*node);
    return chain;
}

void Stage::touch(Touch touch) {
    touch.position = {std::clamp(touch.position.x, 0.0, width_ - 1.0),
                      std::clamp(touch.position.y, 0.0, height_ - 1.0)};
    if (touch.phase == TouchPhase::Began) {
        this->touch({TouchPhase::Cancelled, touch.position});
        touched_ = aimed_.empty() ? chainAt(touch.position) : std::exchange(aimed_, {});
    }
    const bool isOver = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    for (Ref<Node>& link : touched_) {
        if (!link) continue;
        Node& node = *link;
        const bool isLost = !node.takesTouches();
        if (isLost || isOver) link = {};
        node.dispatchEvent(TOUCH, {.touch = {isLost ? TouchPhase::Cancelled : touch.phase, touch.position}});
    }
}

void Stage::wheel(Point position, double notches) {
    for (const Ref<Node>& node : chainAt(position))
        if (node) node->dispatchEvent(WHEEL, {.data = notches});
}

// Destroying a node may drop others that it held.
void Stage::destroyDropped() {
    while (!dropped_.empty()) std::exchange(dropped_, {}).clear();
}

}  // namespace platform
