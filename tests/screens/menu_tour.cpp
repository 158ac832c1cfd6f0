/*
 * Pictures the main menu with its daily bonus, career and contracts, then the tutorial's first
 * steps as a new player sees them.
 */
#include "Game/ui/TUpMenu.h"
#include "Game/views/menu/VMenu.h"
#include "tests/screens/Tour.h"

namespace kivor::test {

TOUR(Menu) {
    // With the time of the last bonus at zero, the daily bonus is due at the start.
    start([](MPlayer& p) { p.tm_daily = 0; });
    shoot("menu_daily_bonus");
    tap("txt_daily_take");
    wait(3);
    shoot("menu");
    tap("txt_cariere");
    wait(1);
    shoot("menu_career");
    tap("txt_contract");
    GameBase::v_up_panel->show();
    player().add_money(1230);
    player().add_fan(20000);
    wait(1);
    shoot("menu_contracts_and_top_bar");
}

TOUR(MenuTutorial) {
    startAsNewPlayer();
    shoot("tutorial_1_greeting");
    tap("btn_tutorial_ok", "btn_tutorial_ok");
    shoot("tutorial_1_studio");
    // Jumps straight to step 6 without playing the steps between.
    GameBase::v_menu->update_tutorial_bg(6);
    shoot("tutorial_6_career");
    tap("txt_cariere");
    wait(1);
    shoot("tutorial_7_club");
}

}  // namespace kivor::test
