// Whatever the server answers to the rating and to the clan tab, the real screens show it and go on.
#include <nlohmann/json.hpp>

#include "tests/support/Harness.h"

namespace {

using kivor::test::Harness;

void visitRating(Harness& game, const std::string& answer) {
    game.server.answers["getHighScores"] = answer;
    game.tap("txt_raiting");
    game.awaitAnswers();
    if (Harness::canTap("btn_studio")) game.tap("btn_studio", "btn_close");
    game.tap("btn_close");
}

void visitClans(Harness& game, const std::string& answer) {
    game.server.answers["getClans"] = answer;
    game.tap("txt_cariere");
    game.wait(1);
    game.tap("txt_bitovuha", "btn_clan");
    game.awaitAnswers();
    while (!Harness::canTap("txt_cariere")) {
        game.tap("btn_return");
        game.wait(1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness& game = *[] {
        auto* started = new Harness;
        started->start([](game::MPlayer& player) { player.clan_id = 1; });
        return started;
    }();
    const std::string input(data, data + size);
    game.log.clear();
    if (input.find("clans_data") != std::string::npos) return visitClans(game, input), 0;
    visitRating(game, input);
    // A snapshot is a text inside a text, which mutation alone seldom keeps whole.
    const nlohmann::json rows = {{"response", {{{"respect", 1}, {"user_data", input}}}}};
    visitRating(game, rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return 0;
}
