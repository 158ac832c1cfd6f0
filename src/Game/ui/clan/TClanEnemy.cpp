#include "Game/ui/clan/TClanEnemy.h"

#include "Game/Screen.h"
#include "Game/ui/clan/TClanAttack.h"

namespace game {
namespace {

constexpr const char* kAtlas = "anim_band_3";
constexpr int kFrames = 11, kShortestWaitMs = 2000, kWaitSpreadMs = 7000;
constexpr double kFps = 24, kScale = 0.3;
constexpr Point kBloodPlace{-115, -5};

}  // namespace

TClanEnemy::TClanEnemy(TClanAttack& win)
    : win(win),
      bg(add<MovieClip>(Assets::getFrames(kAtlas, std::to_string(win.clan_id) + "-", 1, kFrames), kFps, false)) {
    setScale(kScale);
    bg.setPosition(-bg.width(), -bg.height());
    bg.addEventListener(MovieClip::COMPLETE, bg, [this] { hide(); });
    // Heard on the figure and not on the clip, so that a touch still counts when he ducks under the finger.
    onTouchEnded(bg, [this] { kill(); });
    hide();
}

void TClanEnemy::hide() {
    bg.gotoAndStop(1);
    bg.setVisible(false);
    scheduler().after(bg, LMath::getRandom(kShortestWaitMs, kWaitSpreadMs), [this] { show(); });
}

void TClanEnemy::show() {
    bg.setVisible(true);
    bg.gotoAndPlay(1);
}

void TClanEnemy::kill() {
    bg.drop();
    win.update_kill_count();
    add<TPicture>({kBloodPlace.x, kBloodPlace.y}, kAtlas, "blood");
}

}  // namespace game
