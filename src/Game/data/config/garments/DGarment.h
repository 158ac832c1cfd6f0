// The catalogue's garments. All ten kinds have one shape.
#pragma once

#include <string>

namespace game {

struct DGarment {
    // Anything else belongs to every player from the start.
    bool isPriced() const { return valute_id == "1"; }

    int id = 0, x = 0, y = 0, page = 0;
    std::string type;  // the text key of its sub-kind
    std::string valute_id;
    int cost = 0, respects = 0;
};
using DHair = DGarment;
using DShirt = DGarment;
using DJaket = DGarment;
using DLeg = DGarment;
using DBoot = DGarment;
using DGlass = DGarment;
using DRing = DGarment;
using DBrace = DGarment;
using DShortNeck = DGarment;
using DLongNeck = DGarment;

}  // namespace game
