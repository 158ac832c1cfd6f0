// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class VLifeBase : public EventDispatcher {
public:
    void show() {}
    void hide_gym() {}
    void hide_breik() {}

protected:
    void initView() {}
};

class VLife : public VLifeBase {
public:
    void init() { initView(); }
};

}  // namespace game
