#include "Game/ui/room/TRoomClan.h"

namespace game {
namespace {
constexpr double kScale = 0.5;
constexpr std::array kEmblems{"bg_north", "bg_east", "bg_south", "bg_west"};
}  // namespace

TRoomClan::TRoomClan() { setScale(kScale); }

void TRoomClan::update(int clan_id) {
    bg.drop();
    if (clan_id >= 1 && clan_id <= std::ssize(kEmblems)) bg = add<TPicture>("clan", kEmblems[clan_id - 1]);
}

}  // namespace game
