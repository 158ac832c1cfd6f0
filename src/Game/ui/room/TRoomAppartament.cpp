/*
 * Keeps the empty picture for good and lays the owned level's picture over its place, hiding the
 * empty one.
 */
#include "Game/ui/room/TRoomAppartament.h"

#include "Game/Screen.h"

namespace game {

// The parameter has been moved from when bg_empty is built, so the name comes from the member,
// which is declared earlier.
TRoomAppartament::TRoomAppartament(std::string type)
    : type(std::move(type)), bg_empty(add<TPicture>("room", this->type + "_0")) {}

void TRoomAppartament::update() { update_player(player()); }

void TRoomAppartament::update_player(const MProfile& owner) {
    const int level = owner.getEquipmentLevel(type);
    const std::string picture = type + "_" + std::to_string(level);
    const bool isOwned = level > 0 && Assets::hasTexture("room", picture);
    bg.drop();
    bg_empty.setVisible(!isOwned);
    if (!isOwned) return;
    bg = add<TPicture>("room", picture);
    centreAt(*bg, bg_empty.bounds().centre());
}

}  // namespace game
