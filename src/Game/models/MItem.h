// One garment that a player owns.
#pragma once

#include <string>

namespace game {

struct MItem {
    int id = 0;
    std::string type;  // "hair", "shirt", "jaket", "leg", "boot", "glass", "brace", "short_neck", "long_neck" or "ring"
};

}  // namespace game
