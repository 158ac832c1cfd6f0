// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "Game/GameBase.h"
#include "Game/ui/raiting/TRaiting.h"
#include "platform/display/Sprite.h"

namespace game {

class VRaitingBase : public EventDispatcher {
public:
    TRaiting* t_raiting = nullptr;

protected:
    void initView() { t_raiting = &GameBase::core->add<TRaiting>(); }
};

class VRaiting : public VRaitingBase {
public:
    void init() { initView(); }
};

}  // namespace game
