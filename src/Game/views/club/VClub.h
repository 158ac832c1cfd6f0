// SKELETON: the operations that other screens call.
#pragma once

#include "Game/Game.h"
#include "Game/GameBase.h"
#include "Game/ui/club/TClub.h"
#include "Game/ui/menu/TRateGame.h"
#include "platform/display/Sprite.h"

namespace game {

class VClubBase : public EventDispatcher {
public:
    void update() {}
    void remove_tutorial() {}
    TClub* t_club = nullptr;
    TRateGame* t_rate = nullptr;

protected:
    void initView() {
        t_club = &GameBase::core->add<TClub>();
        t_rate = &GameBase::core->add<TRateGame>();
    }
};

class VClub : public VClubBase {
public:
    void init() { initView(); }
};

}  // namespace game
