#include "Game/views/menu/VMenu.h"

#include "Game/Screen.h"
#include "Game/models/MAdMob.h"
#include "Game/ui/character/TCharacter.h"
#include "Game/ui/menu/TDaily.h"

namespace game {
namespace {

// Points of the design frame. The avatar's feet stand in the lamp's light, wherever the background's stretch puts it.
constexpr Point kListPlace{620, 191}, kLeftPanelPlace{18, 16}, kAvatarPlace{336, 632}, kAdviceCentre{270, 500};
constexpr Point kAvatarFeet{30, 386};
constexpr double kAvatarScale = 1.2;

}  // namespace

void VMenu::init() {
    initView();
    player().addEventListener(MPlayer::UPDATE_LOGIN, *t_menu_left, &TMenuPanelLeft::update_login);
}

void VMenuBase::initView() {
    bg = &GameBase::core->add<TBackground>();
    main_container = &GameBase::core->add<Sprite>();
    t_menu_right = &main_container->add<TMenuPanelRight>();
    t_menu_left = &main_container->add<TMenuPanelLeft>();
    t_menu_return = &main_container->add<TMenuReturn>([this] { t_menu_right->onOpenMain(); });

    auto& avatar = main_container->add<TCharacter>();
    avatar.init();
    avatar.setPivot(kAvatarFeet.x, kAvatarFeet.y);
    t_menu_character = &avatar;

    t_daily = &main_container->add<TDaily>();
    t_tutorial = &main_container->add<TTutorial>();
    onResize(*this, [this] { layOut(); });
    hide();
}

// The list stretches as the tutorial's overlays do, so their holes stay on its rows. The rest keeps its proportions.
void VMenuBase::layOut() {
    const Point stretch = fromDesign({1, 1});
    t_menu_right->setScale(stretch.x, stretch.y);
    t_menu_right->setPosition(fromDesign(kListPlace));
    t_menu_left->setScale(designScale());
    t_menu_left->setPosition(kLeftPanelPlace * designScale());
    t_menu_character->setScale(kAvatarScale * designScale());
    t_menu_character->setPosition(fromDesign(kAvatarPlace));
}

void VMenuBase::show() {
    sounds().switch_musik("main_menu");
    bg->setVisible(true);
    main_container->setVisible(true);
    t_menu_left->update_login();
    GameBase::m_admob->onShowInters();
    checkTutorial();
}

void VMenuBase::hide() {
    bg->setVisible(false);
    hide_texts();
    t_tutorial->remove();
}

// The tutorial counts as seen from its first moment: one who quits it midway is not led through it again. A new player
// has it counted as seen already by the registration's write.
void VMenuBase::checkTutorial() {
    if (!TTutorial::claim(1)) return;
    if (player().isTutorialComplete && !player().isNewGame) return player().isTutorial.items.fill(true);
    player().isTutorialComplete = true;
    player().save_game();
    t_daily->setVisible(false);
    t_tutorial->show(Main::bg_tutorial_1, 1, kDesignFrame.centre());
}

void VMenuBase::update_tutorial_bg(int id) {
    if (id == 1) t_tutorial->replaceOverlay(Main::bg_tutorial_2);
    if (id == 6 || id == 7) t_tutorial->show(Main::bg_tutorial_7, id, kAdviceCentre);
}

}  // namespace game
