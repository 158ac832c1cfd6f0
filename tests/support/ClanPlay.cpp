/*
 * Plays the clan fights by advancing the game step by step until the stage shows what the next
 * touch needs. The waits go through stepUntil, so a fight that stalls ends in an exception instead
 * of an endless loop.
 */
#include "tests/support/ClanPlay.h"

namespace kivor::test {
namespace {

// Checks before it steps, so a condition that already holds costs no game time. The limit is
// counted in game steps, about 20 seconds of play, not in real time.
void stepUntil(Harness& game, const std::function<bool()>& isDone) {
    for (int waited = 0; !isDone(); ++waited, game.step())
        if (waited > 20 * kStepsPerSecond) throw std::runtime_error("the fight does not go on");
}

}  // namespace

void openClanHub(Harness& game) {
    game.tap("txt_cariere", "txt_bitovuha", "btn_clan");
    game.awaitAnswers();
    game.step();
}

Point awaitEnemy(Harness& game) {
    const Node* shown = nullptr;
    stepUntil(game, [&] {
        for (const Node* enemy : Harness::findAll("enemy")) {
            const auto* clip = dynamic_cast<const MovieClip*>(static_cast<const Sprite*>(enemy)->children()[0].get());
            // Only a visible clip on frame 5 counts. The loop does not stop at the first match, so
            // the topmost of several wins.
            if (clip && clip->visible() && clip->currentFrame() == 5) shown = clip;
        }
        return shown != nullptr;
    });
    return Harness::spotOf(*shown);
}

void driveTo(Harness& game, const Node& man) {
    game.keyDown({Key::RIGHT});
    stepUntil(game, [&] { return man.stageBounds().x < stage().stageWidth() / 2; });
    game.keyUp({Key::RIGHT});
}

void clearStreet(Harness& game) {
    for (const Node* man : Harness::findAll("man")) {
        // A man whose left edge is already past the left side of the stage is skipped, since
        // driving on only waits for men to come from the right.
        if (man->stageBounds().x < 0) continue;
        driveTo(game, *man);
        for (int blow = 0; blow < 2; ++blow) {
            // A player looks before the next blow, so it does not come within the shadow that the last one left.
            stepUntil(game, [&] { return !stage().holdsBack(Harness::spotOf(*man)); });
            game.tapAt(Harness::spotOf(*man));
        }
    }
}

void knockDownEnemies(Harness& game, int count) {
    for (int hit = 0; hit < count; ++hit) game.tapAt(awaitEnemy(game));
}

void winAttackOn(Harness& game, const std::string& rival) {
    game.tap("txt_clan_attack", rival);
    knockDownEnemies(game, 5);
    game.wait(2);
    game.tap("txt_car_close");
}

}  // namespace kivor::test
