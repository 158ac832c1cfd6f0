// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TRaiting : public Sprite {
public:
    void show() {}
    void show_time() {}
};

}  // namespace game
