/*
 * Builds the studio with a tutorial layer above it, and moves the tutorial through its steps. The
 * steps that begin here pass through TTutorial::claim first, so a refused step changes nothing on
 * the screen.
 */
#include "Game/views/studio/VStudio.h"

#include "Game/Screen.h"

namespace game {
namespace {

// Centres of the speech box, clear of the control that leads on.
constexpr Point kBesideButtons{480, 490}, kBesideFirstOffer{690, 480};

}  // namespace

void VStudioBase::initView() {
    Sprite& container = GameBase::core->add<Sprite>();
    t_studio = &container.add<TStudio>();
    t_tutorial = &container.add<TTutorial>();
}

void VStudioBase::update() {
    if (TTutorial::claim(2)) t_tutorial->show(Main::bg_tutorial_1, 2, kBesideButtons);
}

void VStudioBase::begin_tutorial_step(int id) {
    if (TTutorial::claim(id)) update_tutorial_bg(id);
}

void VStudioBase::update_tutorial_bg(int id) {
    switch (id) {
        case 2: return t_tutorial->replaceOverlay(Main::bg_tutorial_3);
        case 3:
            // This overlay lies in the shop's own container and not in t_tutorial, so the
            // reference is kept for step 4 to drop it.
            shopOverlay_ = t_studio->shop_container->add<TTutorialBg>(Main::bg_tutorial_4);
            return t_tutorial->showDialog(id, kBesideFirstOffer);
        case 4: shopOverlay_.drop(); return t_tutorial->show(Main::bg_tutorial_5, id, kBesideButtons);
        case 5: return t_tutorial->show(Main::bg_tutorial_6, id, kBesideButtons);
        default: return;
    }
}

}  // namespace game
