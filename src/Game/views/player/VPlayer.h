// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class VPlayerBase : public EventDispatcher {
public:
    void show_player_menu() {}

protected:
    void initView() {}
};

class VPlayer : public VPlayerBase {
public:
    void init() { initView(); }
};

}  // namespace game
