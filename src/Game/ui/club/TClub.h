// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TClub : public Sprite {
public:
    void update() {}
};

}  // namespace game
