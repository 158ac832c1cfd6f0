// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TUpMenu : public Sprite {
public:
    void init() {}
    void show() {}
    void hide() {}
};

}  // namespace game
