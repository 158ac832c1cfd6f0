/*
 * Pictures the player's own room with every wall, then another player's room reached from the
 * rating. Both use the longest names and titles, to show whether they still fit. The first tour
 * buys the walls one after another, the second visits a player made up in the server's answer.
 */
#include <nlohmann/json.hpp>

#include "tests/screens/Tour.h"

namespace kivor::test {
namespace {

// The longest that the game lets a player type, in its widest letters.
constexpr const char *kLongNickname = "ШУМАХЕРИЗПОДЪЕЗДОВ", *kLongTitle = "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ";

}  // namespace

TOUR(Room) {
    start([](MPlayer& p) {
        p.money = 20000;
        p.login = kLongNickname;
        for (const char* name : {"Первый снег", kLongTitle, "Панельки"}) p.alboms.emplace_back(1, name, 4);
    });
    tap("btn_room");
    shoot("room_wall_1");
    tap("btn_wall");
    shoot("room_shop_in_use");
    // The player starts with wall 1, so the buying begins at 2. The shop opens at its first wall
    // each time, so wall 4 takes three taps on the arrow.
    for (int wall = 2; wall <= std::ssize(DConfig::walls); ++wall) {
        for (int turn = 1; turn < wall; ++turn) tap("btn_next");
        if (wall == 5) shoot("room_shop");
        tap("btn_accept_wall", "btn_return_room");
        wait(3);  // for the floating price to fade
        shoot(numbered("room_wall_", wall));
        // Opens the shop again for the next round.
        tap("btn_wall");
    }
}

TOUR(RoomVisit) {
    nlohmann::json star = {{"login", kLongNickname}, {"fans", 1250000},   {"wall_id", 7},       {"clan_id", 3},
                           {"face_id", 3},           {"hair_id", 40},     {"body_id", 30},      {"jaket_id", 22},
                           {"leg_id", 16},           {"boot_id", 17},     {"long_neck_id", 6},  {"micro_id", 3},
                           {"miksher_id", 2},        {"scratcher_id", 3}, {"sound_card_id", 1}, {"sintezator_id", 3}};
    // The first push_back turns the missing entry into an array.
    for (const char* name : {"Первый снег", "Панельки", "Бит и бетон", "Сдачи не надо", "Ночной троллейбус", kLongTitle,
                             "ЖЕЛЕЗОБЕТОННАЯ МЕЛАНХОЛИЯ"})
        star["alboms"].push_back({{"id", 1}, {"name", name}, {"quality", 9}});
    // The player's data is JSON text inside the JSON, hence the inner dump. The response is a list
    // with a single entry, so the only player to visit is this one.
    server.answers["getHighScores"] =
        nlohmann::json{{"response", {{{"user_data", star.dump()}, {"respect", 98400}}}}}.dump();
    start();
    tap("txt_raiting");
    awaitAnswers();
    tap("btn_studio");
    shoot("room_visited");
}

}  // namespace kivor::test
