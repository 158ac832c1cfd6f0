// The clubs' layer: the list, the last step of the tutorial above it, and the dialog that asks for a rating.
#pragma once

#include "Game/ui/club/TClub.h"

namespace game {

class TRateGame;
class TTutorial;

class VClubBase : public EventDispatcher {
public:
    // Shows the tutorial's last step, if it is due.
    void update();
    void remove_tutorial();

    TClub* t_club = nullptr;
    TRateGame* t_rate = nullptr;

protected:
    void initView();

private:
    TTutorial* t_tutorial = nullptr;
};

class VClub : public VClubBase {
public:
    void init() { initView(); }
};

}  // namespace game
