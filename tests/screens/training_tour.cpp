#include "tests/screens/Tour.h"
#include "tests/support/Jobs.h"

namespace kivor::test {

TOUR(Gym) {
    start();
    openLife(*this);
    tap("btn_gym");
    shoot("gym_levels");
    tapAt(spotOf(find("btn_start", find("gym_level_5"))));
    shoot("gym");
    tap("img_shape");
    wait(0.3);
    shoot("gym_lift");
    tap("btn_donate");
    shoot("get_money_over_gym");
    tap("btn_close");
    while (!shows("txt_gym_complete")) tap("img_shape");
    shoot("gym_result");
}

TOUR(BreakDance) {
    start();
    openLife(*this);
    tap("btn_brake");
    shoot("dance_start");
    tap("txt_go");
    wait(4.5);
    shoot("dance_countdown");
    wait(1);
    for (const DCombination& move : DConfig::getDance(7)->combinations) tap(numbered("arrow_", move.id));
    tap("arrow_4", "arrow_4", "arrow_3");
    wait(0.6);
    shoot("dance");
    tap("btn_fanat");
    shoot("fan_trade_over_dance");
    tap("btn_close");
    wait(60);
    shoot("dance_result");
}

}  // namespace kivor::test
