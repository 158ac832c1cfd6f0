// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

struct MPlayerRaiting;

class TCharacter : public Sprite {
public:
    void init() {}
    void init_player(const MPlayerRaiting&) {}
    void hide_shadow() {}
    void hide_glow() {}
    void clear_legs() {}
    void hide_face_create() {}
};

}  // namespace game
