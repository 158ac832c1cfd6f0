// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class VShopBase : public EventDispatcher {
public:
    void show() {}
    void hide() {}

protected:
    void initView() {}
};

class VShop : public VShopBase {
public:
    void init() { initView(); }
};

}  // namespace game
