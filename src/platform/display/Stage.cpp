#include "platform/display/Stage.h"

#include <utility>

namespace platform {
namespace {

// 0.3 s: longer than the pause between the taps of a double tap, shorter than a look at what has changed.
constexpr long long kShadowSteps = 18;

size_t placeOf(const Node& child) {
    const auto& siblings = child.parent()->children();
    return std::ranges::find_if(siblings, [&](const auto& sibling) { return sibling.get() == &child; }) -
           siblings.begin();
}

}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) {
    addEventListener(ENTER_FRAME, *this, [this] { ++steps_; });
}

void Stage::resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width, height_ = height;
    contentChanged();
    dispatchEvent(RESIZE);
}

Point Stage::inside(Point position) const {
    return {std::clamp(position.x, 0.0, width_ - 1.0), std::clamp(position.y, 0.0, height_ - 1.0)};
}

std::vector<Ref<Node>> Stage::chainAt(Point position) {
    std::vector<Ref<Node>> chain;
    Node* hit = nodeAt(position);
    for (Node* node = hit ? hit : this; node; node = node->parent()) chain.emplace_back(*node);
    return chain;
}

void Stage::touch(Touch touch) {
    touch.position = inside(touch.position);
    if (touch.phase == TouchPhase::Began) {
        this->touch({TouchPhase::Cancelled, touch.position});
        const bool isHeldBack = holdsBack(touch.position);
        touched_ = aimed_.empty() ? chainAt(touch.position) : std::exchange(aimed_, {});
        if (isHeldBack) touched_.clear();
    }
    const bool isOver = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    const bool mayUncover = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
    const std::vector<Link> before = mayUncover ? linksOf(touched_) : std::vector<Link>{};
    for (Ref<Node>& link : touched_) {
        if (!link) continue;
        Node& node = *link;
        const bool isLost = !node.takesTouches();
        if (isLost || isOver) link = {};
        node.dispatchEvent(TOUCH, {.touch = {isLost ? TouchPhase::Cancelled : touch.phase, touch.position}});
    }
    castShadow(before);
}

bool Stage::holdsBack(Point position) {
    if (steps_ >= shadow_.until || !shadow_.area.contains(position)) return false;
    const Node* hit = nodeAt(position);
    return hit && isUncovered(*hit);
}

std::vector<Stage::Link> Stage::linksOf(const std::vector<Ref<Node>>& chain) const {
    std::vector<Link> links;
    for (const Ref<Node>& link : chain)
        if (link && link->parent())
            links.push_back({link.get(), link->parent(), link->stageMatrix(), link->takesTouches(), placeOf(*link)});
    return links;
}

// Over the outermost node that took touches before and no longer does. A dropped one lives to the end of the turn.
void Stage::castShadow(const std::vector<Link>& before) {
    for (auto link = before.rbegin(); link != before.rend(); ++link) {  // NOLINT(modernize-loop-convert)
        if (!link->takesTouches || (link->node->lease() && link->node->takesTouches())) continue;
        shadow_ = {link->node->boundsUnder(link->toStage), steps_ + kShadowSteps, *link->parent, link->place};
        return;
    }
}

// Whether the node lies beneath the place of what the shadow's touch took away, in the order of drawing.
bool Stage::isUncovered(const Node& node) const {
    const Sprite* parent = shadow_.parent.get();
    if (!parent || node.contains(*parent)) return parent != nullptr;
    // Below the lowest sprite that holds both, each side's own child there tells which lies above.
    for (const Node* child = &node; child->parent(); child = child->parent()) {
        const Sprite& common = *child->parent();
        if (!common.contains(*parent)) continue;
        if (&common == parent) return placeOf(*child) < shadow_.place;
        const Node* side = parent;
        while (side->parent() != &common) side = side->parent();
        return placeOf(*child) < placeOf(*side);
    }
    return false;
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
