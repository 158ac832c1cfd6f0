#include "platform/display/Stage.h"

#include <utility>

namespace platform {
namespace {

// 0.3 s: longer than the pause between the taps of a double tap, shorter than a look at what has changed.
constexpr long long kShadowSteps = 18;
// How far from the first tap of a double tap the second may land, in pixels of the stage.
constexpr double kFingerReach = 32;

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
        touched_ = aimed_.empty() ? chainAt(touch.position) : std::exchange(aimed_, {});
        press_ = pressOf(touched_, touch.position);
        if (press_.isHeldBack) touched_.clear();
    }
    const bool isOver = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    for (Ref<Node>& link : touched_) {
        if (!link) continue;
        Node& node = *link;
        const bool isLost = !node.takesTouches();
        if (isLost || isOver) link = {};
        node.dispatchEvent(TOUCH, {.touch = {isLost ? TouchPhase::Cancelled : touch.phase, touch.position}});
    }
    if (touch.phase == TouchPhase::Ended) castShadow(touch.position);
}

Node* Stage::actedOn(const std::vector<Ref<Node>>& chain) {
    for (const Ref<Node>& link : chain)
        if (link && link->hasEventListener(TOUCH)) return link.get();
    return nullptr;
}

Stage::Press Stage::pressOf(const std::vector<Ref<Node>>& chain, Point position) const {
    Press press{.position = position, .isHeldBack = holdsBack(chain, position)};
    for (const Ref<Node>& link : chain)
        if (link && link->parent())
            press.links.push_back({link, *link->parent(), link->stageBounds(), placeOf(*link), link->takesTouches()});
    if (Node* acted = actedOn(chain))
        press.acted = *acted, press.actedArea = acted->stageBounds(), press.isActedOn = true;
    return press;
}

bool Stage::holdsBack(const std::vector<Ref<Node>>& chain, Point position) const {
    if (steps_ >= shadow_.until) return false;
    if (shadow_.spot.contains(position) && actedOn(chain) != shadow_.acted.get()) return true;
    const Node* hit = chain.empty() ? nullptr : chain.front().get();
    return shadow_.gone.contains(position) && hit && hit != this && isUncovered(*hit);
}

// Around the spot of a tap that reached something that listens, and over the outermost node that took touches when
// the finger went down and no longer does. A press held back only renews the shadow: the finger was not up for long.
void Stage::castShadow(Point release) {
    const Press press = std::exchange(press_, {});
    if (press.isHeldBack) {
        shadow_.until = steps_ + kShadowSteps;
        return;
    }
    Shadow shadow{.until = steps_ + kShadowSteps, .acted = press.acted};
    const Rect reach = Rect{press.position.x, press.position.y, 0, 0}.grown(kFingerReach);
    if (press.isActedOn && reach.contains(release)) shadow.spot = reach.intersection(press.actedArea);
    for (auto link = press.links.rbegin(); link != press.links.rend(); ++link) {  // NOLINT(modernize-loop-convert)
        if (!link->takesTouches || (link->node && link->node->takesTouches())) continue;
        shadow.gone = link->area, shadow.parent = link->parent, shadow.place = link->place;
        break;
    }
    if (!shadow.spot.isEmpty() || !shadow.gone.isEmpty()) shadow_ = shadow;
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
