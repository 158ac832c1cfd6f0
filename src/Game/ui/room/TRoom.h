// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

struct MPlayerRaiting;

class TRoom : public Sprite {
public:
    void show() {}
    void show_player(const MPlayerRaiting&) {}
};

}  // namespace game
