#include "Game/views/club/VClub.h"

#include "Game/Screen.h"
#include "Game/ui/menu/TRateGame.h"
#include "Game/ui/tutorial/TTutorialBg.h"
#include "Game/ui/tutorial/TTutorialDialog.h"
#include "Main.h"

namespace game {
namespace {
constexpr int kTutorialStep = 8;
}

void VClubBase::initView() {
    container_ = &GameBase::core->add<Sprite>();
    t_club = &container_->add<TClub>();
    t_rate = &keepCentred(GameBase::core->add<TRateGame>());
}

void VClubBase::update() {
    if (std::exchange(player().isTutorial[kTutorialStep], true)) return;
    t_tutorial_bg = keepStretched(container_->add<TTutorialBg>(Main::bg_tutorial_1));
    t_tutorial_dialog = keepCentred(container_->add<TTutorialDialog>(kTutorialStep));
}

void VClubBase::remove_tutorial() {
    t_tutorial_bg.drop();
    t_tutorial_dialog.drop();
}

}  // namespace game
