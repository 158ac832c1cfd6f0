// One break dance and its moves.
#pragma once

#include <vector>

namespace game {

struct DCombination {
    int id = 0;  // the arrow: 1 up, 2 down, 3 left, 4 right
};

struct DDance {
    int id = 0;
    std::vector<DCombination> combinations;
};

}  // namespace game
