// One level of one kind of studio equipment.
#pragma once

#include <string>

namespace game {

struct DAppartament {
    int id = 0;  // the level, 1 to 3
    std::string type;
    int cost = 0, respect = 0;
};

}  // namespace game
