// One row of the break dance's list: a dance's arrows and its name.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TDanceCombination : public Sprite {
public:
    explicit TDanceCombination(int dance_id);

    // Whether the arrows occur among the dance's moves in this order. A dance that the catalogue lacks never matches.
    bool matches(const std::vector<int>& arrows) const;
    // Glows for a moment.
    void update();
    // Takes the glow off.
    void remove_glow() { setFilter({}); }

    const int id;
};

}  // namespace game
