/*
 * Builds the clubs' widgets on the core layer, in the order in which they cover each other, and
 * shows the tutorial's step when it can be claimed.
 */
#include "Game/views/club/VClub.h"

#include "Game/Screen.h"
#include "Game/ui/menu/TRateGame.h"
#include "Game/ui/tutorial/TTutorial.h"

namespace game {
namespace {
constexpr int kTutorialStep = 8;
}

void VClubBase::initView() {
    t_club = &GameBase::core->add<TClub>();
    t_tutorial = &GameBase::core->add<TTutorial>();
    t_rate = &GameBase::core->add<TRateGame>();
}

void VClubBase::update() {
    if (TTutorial::claim(kTutorialStep)) t_tutorial->show(Main::bg_tutorial_1, kTutorialStep, kDesignFrame.centre());
}

void VClubBase::remove_tutorial() { t_tutorial->remove(); }

}  // namespace game
