// The GPU layer: everything that the game shows, but for the overlay's clips.
#pragma once

#include "Game/Core.h"

namespace game {

class GameStage : public Sprite {
public:
    GameStage();
};

}  // namespace game
