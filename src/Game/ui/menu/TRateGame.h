// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TRateGame : public Sprite {
public:
    void show() {}
};

}  // namespace game
