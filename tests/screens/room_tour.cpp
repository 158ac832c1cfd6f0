#include <nlohmann/json.hpp>

#include "tests/screens/Tour.h"

namespace kivor::test {

TOUR(Room) {
    start([](MPlayer& p) { p.money = 20000; });
    tap("btn_room");
    shoot("room_wall_1");
    tap("btn_wall");
    shoot("room_shop_in_use");
    for (int wall = 2; wall <= std::ssize(DConfig::walls); ++wall) {
        for (int turn = 1; turn < wall; ++turn) tap("btn_next");
        if (wall == 5) shoot("room_shop");
        tap("btn_accept_wall", "btn_return_room");
        shoot(numbered("room_wall_", wall));
        tap("btn_wall");
    }
}

}  // namespace kivor::test
