// Whatever the server answers, the real screens show it and go on, with no picture or text missing and none cut.
//
// The first byte picks the action whose answer the rest is. The answer to "reg" only tells the game that the server was
// reached, yet it is fed all the same. Those to "check" and "save" are no different, but a whole start takes most of a
// second, so they are left to the start-up's own tests; the one to "getAttack" is not awaited at all.
#include <nlohmann/json.hpp>

#include "tests/support/ClanPlay.h"
#include "tests/support/Harness.h"
#include "tests/support/Menu.h"

namespace {

using kivor::test::Harness;

constexpr const char* kClans =
    R"({"response":{"clans_data":[{"clan_id":1,"percent":2500,"population":1}],"users_data":[]}})";

void visitRating(Harness& game, const std::string& answer) {
    game.server.answers["getHighScores"] = answer;
    game.tap("txt_raiting");
    game.awaitAnswers();
    if (Harness::canTap("btn_studio")) game.tap("btn_studio", "btn_close");
    game.tap("btn_close");
}

// A snapshot is a text inside a text, which mutation alone seldom keeps whole.
void visitRoom(Harness& game, const std::string& snapshot) {
    const nlohmann::json rows = {{"response", {{{"respect", 1}, {"user_data", snapshot}}}}};
    visitRating(game, rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void visitClans(Harness& game, const std::string& answer) {
    game.server.answers["getClans"] = answer;
    kivor::test::openClanHub(game);
    kivor::test::returnToMenu(game);
}

void join(Harness& game, const std::string& answer) {
    Harness::player().clan_id = 0;
    Harness::player().money = 1000;
    game.server.answers["getClans"] = kClans;
    game.server.answers["reg"] = answer;
    kivor::test::openClanHub(game);
    game.tap("btn_south");
    game.awaitAnswers();
    game.step();
    kivor::test::returnToMenu(game);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness& game = *[] {
        auto* started = new Harness;
        started->start([](game::MPlayer& player) { player.clan_id = 1; });
        return started;
    }();
    if (size == 0) return 0;
    const std::string answer(data + 1, data + size);
    game.log.clear();
    switch (data[0] % 4) {
        case 0: visitRating(game, answer); break;
        case 1: visitRoom(game, answer); break;
        case 2: visitClans(game, answer); break;
        default: join(game, answer);
    }
    game.server.answers.clear();
    if (const std::set<std::string> faults = game.faults(); !faults.empty()) {
        for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
