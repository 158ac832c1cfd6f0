// The rating's window, in the middle of the stage.
#pragma once

#include "Game/GameBase.h"
#include "Game/ui/raiting/TRaiting.h"
#include "Game/utils/ui/Layout.h"

namespace game {

class VRaitingBase {
public:
    TRaiting* t_raiting = nullptr;

protected:
    void initView() { t_raiting = &keepCentred(GameBase::core->add<TRaiting>()); }
};

class VRaiting : public VRaitingBase {
public:
    void init() { initView(); }
};

}  // namespace game
