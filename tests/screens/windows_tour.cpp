#include "Game/ui/menu/TRateGame.h"
#include "Game/views/club/VClub.h"
#include "tests/screens/Tour.h"
#include "tests/support/Rating.h"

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

TOUR(WindowsSaveFailing) {
    start([](MPlayer& p) { p.tm_daily = 0; });
    storage.refusal = "No space left on device";
    tap("txt_daily_take");
    shoot("save_failing");
}

TOUR(WindowsRateGame) {
    start();
    GameBase::v_club->t_rate->show();
    shoot("rate_game");
    tap("star_4");
    shoot("rate_game_answered");
}

TOUR(WindowsContracts) {
    start([](MPlayer& p) { p.fans = 600; });
    tap("txt_cariere", "txt_contract", "txt_radio");
    shoot("contracts_radio");
    tap("btn_return");
    player().add_fan(20000);
    for (const char* name : {"Первый блин", "Панельный блюз", "Шум за стеной", "Рифмы на развес", "Ночной ларёк",
                             "ЖЕЛЕЗОБЕТОННАЯ МЕЛАНХОЛИЯ", "Лифт не работает", "Семь этажей", "Конечная", "Щи да бит"})
        player().alboms.emplace_back(static_cast<int>(player().alboms.size()) + 1, name, 3);
    tap("txt_label", "btn_contract_ok");
    wait(4);
    shoot("contracts_label");
}

TOUR(WindowsRating) {
    std::vector<nlohmann::json> rows;
    for (const char* login : {"Баба Зина", "MC Фарш", "Шестнадцать Этажей", "Lil Пельмень", "DJ Вахтёр", "Ёж",
                              "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", "Рифмоплёт", "Толя Бит", "MC Noname"})
        rows.push_back(ratingRow(login, 987650 / (1 + rows.size() * rows.size())));
    server.answers["getHighScores"] = ratingAnswer(rows);
    start();
    tap("txt_raiting");
    awaitAnswers();
    shoot("rating");
}

}  // namespace kivor::test
