#include "Game/ui/room/TRoomClan.h"

namespace game {
namespace {
constexpr double kScale = 0.5;
constexpr std::array kEmblems{"bg_north", "bg_east", "bg_south", "bg_west"};
}  // namespace

// It holds an emblem from the start, so that it has its size before the first room is shown.
TRoomClan::TRoomClan() {
    setScale(kScale);
    bg = add<TPicture>("clan", "bg_east");
}

void TRoomClan::update(int clan_id) {
    bg.drop();
    if (clan_id >= 1 && clan_id <= std::ssize(kEmblems)) bg = add<TPicture>("clan", kEmblems[clan_id - 1]);
}

}  // namespace game
