// Whether memory grows while the player opens and closes every scene again and again in one run of the game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/Memory.h"
#include "platform/render/Renderer.h"
#include "tests/support/Battle.h"
#include "tests/support/ClanPlay.h"
#include "tests/support/Jobs.h"
#include "tests/support/Menu.h"
#include "tests/support/RealServer.h"

namespace kivor::test {
namespace {

// Memory is read after rounds 10, 100 and 200. The counters' names spell these numbers out, so
// they must be changed together.
constexpr int kRounds = 200, kWarmRounds = 10, kHalfway = kRounds / 2;

// Scenes are drawn on the way, so that the renderer's caches of glyphs, filters and atlases take part.
void draw() {
    Sandbox::renderer().invalidate();
    Sandbox::renderer().draw(stage());
}

// Each tap finds its button on the screen that the tap before has left, so the order is the route
// itself. Whatever is opened is closed again, and the round ends at the menu, where the next scene
// begins.
void visitHub(Harness& game) {
    game.tap("txt_player", "btn_face", "btn_return", "btn_shop", "btn_cap", "btn_close", "btn_return", "btn_return");
    game.tap("txt_studio", "btn_buy", "btn_close", "btn_rec", "btn_close", "btn_return");
    game.tap("txt_cariere", "txt_contract", "txt_radio", "btn_return", "btn_return", "btn_return");
    game.tap("btn_room", "btn_wall", "btn_close", "btn_close");
    game.tap("txt_raiting");
    game.awaitAnswers();
    game.tap("btn_studio", "btn_close", "btn_close");
    returnToMenu(game);
}

void fightInClub(Harness& game) {
    openClubs(game);
    startBattle(game, 1);
    // Drawn in mid-battle, because the drawing in round comes only after the scene has gone back
    // to the menu.
    draw();
    answer(game, 10, 0);
    game.tap("txt_club_closed");
    game.skip(DConfig::getClubTime(1));
    returnToMenu(game);
}

void liveInTheYard(Harness& game) {
    openLife(game);
    game.tap("btn_gym");
    // The button is looked for inside the fifth level alone, not on the whole screen.
    game.tapAt(game.spotOf(Harness::find("btn_start", Harness::find(numbered("gym_level_", 5)))));
    game.tap("btn_close");
    game.tap("btn_works", "btn_shino");
    game.tapAt(game.spotOf("btn_use"), 40);
    game.wait(1);
    game.tap("txt_car_close");
    game.skip(3600);
    game.wait(2);
    returnToMenu(game);
}

void fightForTheClan(Harness& game) {
    openClanHub(game);
    winAttackOn(game, "rival_2");
    game.tap("txt_clan_deffence", "txt_go");
    draw();
    clearStreet(game);
    game.tap("txt_clan_exit");
    game.skip(3600);
    game.wait(2);
    returnToMenu(game);
}

void round(Harness& game) {
    // The harness's own records of sounds and requests are emptied each round. Left to pile up,
    // they would be measured as growth of the game.
    game.audio.calls.clear();
    game.server.forgetSent();
    for (void (*scene)(Harness&) : {visitHub, fightInClub, liveInTheYard, fightForTheClan}) {
        scene(game);
        draw();
    }
}

void SceneRounds(benchmark::State& state) {
    RealServer server;
    Harness game;
    game.connect(server);
    game.start([](MPlayer& player) {
        player.money = player.fans = 1e6;
        player.micro_id = 1;
        player.clan_id = 1;
    });
    double warm = 0, halfway = 0;
    // All the rounds are played before the benchmark's loop starts, so the time it reports is not
    // theirs; only the counters matter.
    try {
        for (int played = 1; played <= kRounds; ++played) {
            round(game);
            if (played == kWarmRounds) warm = megabytesOf(getpid(), "VmRSS");
            if (played == kHalfway) halfway = megabytesOf(getpid(), "VmRSS");
        }
    } catch (const std::exception& fault) {
        // A failed tap says little by itself, so the texts then on the screen are added to show
        // where the round got stuck.
        std::string shown;
        for (const std::string& text : Harness::texts()) shown += text + " | ";
        state.SkipWithError((fault.what() + std::string(" among ") + shown).c_str());
        return;
    }
    // Empty, but it must run to its end, or the library reports that the benchmark returned too
    // early.
    while (state.KeepRunning()) {
    }
    const double last = megabytesOf(getpid(), "VmRSS");
    // Growth is taken from round 100 on, so that caches filled early do not count: 150 MB then and
    // 153 MB at the end give 3.
    state.counters = {{"resident_mb_after_10", warm},
                      {"resident_mb_after_100", halfway},
                      {"resident_mb_after_200", last},
                      {"growth_mb_in_the_second_hundred", last - halfway}};
}
BENCHMARK(SceneRounds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kivor::test
