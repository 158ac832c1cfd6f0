// The main menu, to which every other screen returns. It also starts the tutorial and hosts three of its steps.
#pragma once

#include "Game/ui/menu/TMenuPanelLeft.h"
#include "Game/ui/menu/TMenuPanelRight.h"
#include "Game/ui/menu/TMenuReturn.h"
#include "Game/ui/tutorial/TTutorial.h"

namespace game {

class VMenuBase : public EventDispatcher {
public:
    void show();
    void hide();
    // Leaves the background for a window to open over.
    void hide_texts() { main_container->setVisible(false); }
    // For the tutorial's steps 1 (after the greeting), 6 and 7.
    void update_tutorial_bg(int id);

    TMenuPanelRight* t_menu_right = nullptr;
    TMenuPanelLeft* t_menu_left = nullptr;
    TMenuReturn* t_menu_return = nullptr;

protected:
    void initView();

private:
    void layOut();
    void checkTutorial();

    Image* bg = nullptr;
    Sprite *main_container = nullptr, *t_menu_character = nullptr, *t_daily = nullptr;
    TTutorial* t_tutorial = nullptr;
};

class VMenu : public VMenuBase {
public:
    void init();
};

}  // namespace game
