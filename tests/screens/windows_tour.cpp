#include "Game/ui/menu/TRateGame.h"
#include "Game/utils/ui/Layout.h"
#include "tests/screens/Tour.h"

namespace kivor::test {

TOUR(WindowsMoney) {
    start([](MPlayer& p) { p.money = 1250; });
    tap("txt_cariere", "txt_bitovuha", "btn_fanat");
    const Point knob = spotOf("btn_fanat_r");
    drag(knob, knob + Point{240, 0});
    shoot("fan_trade");
    tap("btn_close", "btn_donate");
    shoot("get_money");
    tap("txt_donate_watch");
    wait(3);
    shoot("ad_video");
}

TOUR(WindowsRateGame) {
    start();
    keepCentred(GameBase::core->add<TRateGame>()).show();
    shoot("rate_game");
    tap("star_4");
    shoot("rate_game_answered");
}

}  // namespace kivor::test
