// One row of the gym's start panel: a weight, the reps that it asks for, and the button that starts them.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TGym;

class TGymTab : public Sprite {
public:
    TGymTab(TGym& win, int id, int weight, int reps);
};

}  // namespace game
