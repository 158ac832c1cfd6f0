// The two windows that the top bar opens. They lie above every screen and below the bar.
#pragma once

#include "Game/GameBase.h"
#include "Game/ui/donate/TDonate.h"
#include "Game/ui/donate/TFanate.h"

namespace game {

class VDonateBase {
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
