#include "Game/ui/menu_life/jobs/TSoundItem.h"

#include "Game/Screen.h"
#include "Game/ui/menu_life/jobs/TSound.h"

namespace game {
namespace {

constexpr double kSnapDistance = 10, kTopBarBottom = 50;

std::string pictureOf(int id, int state) { return numbered(numbered("item_", id) + "_", state); }

}  // namespace

TSoundCell::TSoundCell(int kind) : id(kind), state(LMath::getRandom(1, 2)) {
    add<TPicture>("menu_work_2", pictureOf(id, state) + "_bg");
}

TSoundItem::TSoundItem(TSound& puzzle, int kind, int variant) : win(puzzle), id(kind), state(variant) {
    add<TPicture>("menu_work_2", pictureOf(id, state));
    setHandCursor(true);
    onTouch(whileLoose_, [this](const Touch& touch) { onDrag(touch); });
    stage().addEventListener(Stage::RESIZE, whileLoose_, [this] { keepInReach(); });
}

bool TSoundItem::fits(const TSoundCell& cell) const {
    const Point apart = stageBounds().centre() - cell.stageBounds().centre();
    return id == cell.id && state == cell.state && std::max(std::abs(apart.x), std::abs(apart.y)) < kSnapDistance;
}

void TSoundItem::stop() {
    whileLoose_.release();
    setTouchable(false);
}

// A part glows from its first move until it is let go.
void TSoundItem::onDrag(const Touch& touch) {
    if (touch.phase == TouchPhase::Moved) {
        centreAt(*this, touch.position);
        setFilter(Filter::glow(DLang::YELOW, 2, 0.5));
    } else if (filter()) {
        setFilter({});
        keepInReach();
        if (touch.phase == TouchPhase::Ended) win.hitCell(*this);
    }
}

// The job has no other way out, so no part may be lost under the top bar or beyond a window that has shrunk.
void TSoundItem::keepInReach() {
    const Point centre = bounds().centre();
    centreAt(*this, {std::min(centre.x, stage().stageWidth()),
                     std::max(kTopBarBottom, std::min(centre.y, stage().stageHeight()))});
}

}  // namespace game
