/*
 * Shows one slot as either a named gap or the picture of the owned device, chosen by the player's
 * level for that kind.
 */
#include "Game/ui/studio/TStudioEquipment.h"

#include "Game/Screen.h"
#include "Game/ui/studio/StudioText.h"

namespace game {
namespace {

constexpr StudioText kName{{0, 0, 160, 28}, 18};

}  // namespace

TStudioEquipment::TStudioEquipment(const EquipmentKind& kind) : kind_(kind), empty_(add<Sprite>()) {
    const Point centre = empty_.add<TPicture>("studio", pictureOf(0)).bounds().centre();
    centreAt(kName.addTo(empty_, DLang::ui(kind.nameKey)), centre);
}

void TStudioEquipment::update() {
    const int level = player().getEquipmentLevel(kind_.type);
    // Level 0 owns nothing, so the gap stays as the constructor built it.
    if (level <= 0) return;
    // Removes the picture of the previous level first; otherwise an upgrade would leave two
    // devices in the slot.
    device_.drop();
    device_ = add<TPicture>("studio", pictureOf(level));
    centreAt(*device_, empty_.bounds().centre());
    // The gap is hidden but not dropped, because its bounds serve to centre the device at each
    // later update.
    empty_.setVisible(false);
}

std::string TStudioEquipment::pictureOf(int level) const {
    return numbered(std::string("bg_") + kind_.slotType + "_", level);
}

}  // namespace game
