// One wall for the player's room.
#pragma once

#include <string>

namespace game {

struct DWall {
    // Anything else belongs to every player from the start.
    bool isPriced() const { return valute_id == "1"; }

    int id = 0;
    std::string name;  // a text key
    std::string valute_id;
    int cost = 0, respect = 0;
};

}  // namespace game
