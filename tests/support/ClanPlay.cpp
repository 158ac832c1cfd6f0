#include "tests/support/ClanPlay.h"

#include <nlohmann/json.hpp>

#include "Game/models/server/MServer.h"
#include "Game/views/clan/VClan.h"

namespace kivor::test {
namespace {

void stepUntil(Harness& game, const std::function<bool()>& isDone) {
    for (int waited = 0; !isDone(); ++waited, game.step())
        if (waited > 20 * kStepsPerSecond) throw std::runtime_error("the fight does not go on");
}

}  // namespace

void openClanHub(Harness& game) {
    MServer client;
    client.getAction("getClans");
    game.awaitAnswers();
    auto answer = nlohmann::json::parse(client.dispatch_source)["response"];
    game.player().update_clans(answer["clans_data"], answer["users_data"]);
    GameBase::v_clan->t_clan->update();
    game.step();
}

Point awaitEnemy(Harness& game) {
    const Node* shown = nullptr;
    stepUntil(game, [&] {
        for (const Node* enemy : Harness::findAll("enemy")) {
            const auto* clip = dynamic_cast<const MovieClip*>(static_cast<const Sprite*>(enemy)->children()[0].get());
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
        if (man->stageBounds().x < 0) continue;
        driveTo(game, *man);
        for (int blow = 0; blow < 2; ++blow) game.tapAt(Harness::spotOf(*man));
    }
}

}  // namespace kivor::test
