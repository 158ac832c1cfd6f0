/*
 * Walks the clan screens: joining a clan, attacking a rival and defending one's own. Each tour
 * starts from the same helper, which prepares the server's answer and opens the hub, and differs
 * in the clan that the player belongs to. The pictures depend on timing and on counting enemies,
 * so moving a wait or a tap changes what they show.
 */
#include "tests/screens/Tour.h"
#include "tests/support/ClanPlay.h"

namespace kivor::test {
namespace {

constexpr const char* kCity = R"json({"response": {
    "clans_data": [{"clan_id": 1, "percent": 2712, "population": 1204}, {"clan_id": 2, "percent": 2391, "population": 987},
                   {"clan_id": 3, "percent": 1846, "population": 655}, {"clan_id": 4, "percent": 3051, "population": 1410}],
    "users_data": [{"user_name": "MC Сугроб", "user_clan_id": 2, "clan_id": 1, "time": 0},
                   {"user_name": "Дракоша", "user_clan_id": 4, "clan_id": 2, "time": 0},
                   {"user_name": "Шипучий Шурик 2000", "user_clan_id": 1, "clan_id": 3, "time": 0},
                   {"user_name": "Big Бычок", "user_clan_id": 3, "clan_id": 4, "time": 0},
                   {"user_name": "Lil Пельмень", "user_clan_id": 3, "clan_id": 2, "time": 0},
                   {"user_name": "Тётя Флоу", "user_clan_id": 4, "clan_id": 1, "time": 0},
                   {"user_name": "DJ Гараж", "user_clan_id": 2, "clan_id": 4, "time": 0},
                   {"user_name": "ШУМАХЕРИЗПОДЪЕЗДОВ", "user_clan_id": 1, "clan_id": 2, "time": 0}]}})json";

// Clan 0 stands for a player without a clan, who is offered to join one. The answer is set before
// the start, so it is ready whenever the hub asks for it.
void startInHub(Tour& tour, int clan_id) {
    tour.server.answers = {{"getClans", kCity}};
    tour.start([&](MPlayer& player) { player.clan_id = clan_id, player.money = 500; });
    openClanHub(tour);
}

}  // namespace

TOUR(ClanHub) {
    startInHub(*this, 0);
    shoot("clan_join");
    tap("txt_clan_info");
    shoot("clan_prices");
    tap("btn_close", "btn_east");
    // The answer has to arrive before the wait begins, or the three seconds would partly go to the
    // request.
    awaitAnswers();
    wait(3);
    shoot("clan_member");
}

TOUR(ClanAttack) {
    startInHub(*this, 1);
    tap("txt_clan_attack");
    shoot("clan_attack_dialog");
    tap("rival_4");
    // The third enemy serves for two pictures: one before it is hit, and one after, with the money
    // dialog open. The dialog must be closed again before the next enemy is awaited.
    for (int enemy = 1; enemy <= 5; ++enemy) {
        const Point spot = awaitEnemy(*this);
        if (enemy == 3) shoot("clan_attack");
        tapAt(spot);
        if (enemy == 3) {
            tap("btn_donate");
            shoot("get_money_over_attack");
            tap("btn_close");
        }
    }
    wait(1.5);
    shoot("clan_attack_won");
    wait(1);
    shoot("clan_attack_result");
    tap("txt_car_close", "clan_income");
    wait(3);
    shoot("clan_cooling");
}

TOUR(ClanDefence) {
    startInHub(*this, 3);
    tap("txt_clan_deffence");
    shoot("clan_defence_dialog");
    tap("txt_go");
    shoot("clan_defence");
    // Every man is tapped twice, and his spot is worked out anew for the second tap. The market
    // picture falls between the two taps on the fifth man, the factory picture after both on the
    // ninth.
    int passed = 0;
    for (const Node* man : findAll("man")) {
        driveTo(*this, *man);
        tapAt(spotOf(*man));
        if (++passed == 5) shoot("clan_defence_market");
        tapAt(spotOf(*man));
        if (passed == 9) shoot("clan_defence_factory");
    }
    shoot("clan_defence_result");
}

}  // namespace kivor::test
