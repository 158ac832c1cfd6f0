// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "Game/GameBase.h"
#include "Game/ui/donate/TDonate.h"
#include "Game/ui/donate/TFanate.h"
#include "platform/display/Sprite.h"

namespace game {

class VDonateBase : public EventDispatcher {
public:
    TDonate* t_donate = nullptr;
    TFanate* t_fanat = nullptr;

protected:
    void initView() {
        t_donate = &GameBase::core->add<TDonate>();
        t_fanat = &GameBase::core->add<TFanate>();
    }
};

class VDonate : public VDonateBase {
public:
    void init() { initView(); }
};

}  // namespace game
