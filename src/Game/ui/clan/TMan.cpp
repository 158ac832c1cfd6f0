/*
 * A man goes from Standing through Fighting to Down, one tap at a time and never back. The idle
 * clip gives way to the fight clip, which in the end is frozen, tipped over and reported to the
 * defence.
 */
#include "Game/ui/clan/TMan.h"

#include "Game/Screen.h"
#include "Game/ui/clan/Clans.h"
#include "Game/ui/clan/TClanDefence.h"

namespace game {
namespace {

constexpr int kIdleFrames = 65, kFightFrames = 35, kDazedFrame = 2;
constexpr double kFps = 30, kScale = 0.7, kFeetY = 250, kFallSeconds = 0.6, kFallDegrees = -90;
constexpr Point kGraffitiPlace{-32, -60}, kMudPlace{-28, -60};

}  // namespace

TClanManDestr::TClanManDestr() : MovieClip(Assets::getFrames("anim_band_2", "", 1, kFightFrames), kFps) {
    // The pivot at the feet is matched by placing the clip at the same y, 250, so the picture is
    // not shifted and the fall turns about the ground.
    setPivot(0, kFeetY);
}

void TClanManDestr::stop_animation() { gotoAndStop(kDazedFrame); }

TMan::TMan(TClanDefence& win) : win(win) {
    setScale(kScale);
    add<Image>({kGraffitiPlace.x, kGraffitiPlace.y}, getEmblem(player().clan_id));
    add<TPicture>({kMudPlace.x, kMudPlace.y}, "clan", "mud");
    idle = &add<MovieClip>(Assets::getFrames("anim_band_1", "", 1, kIdleFrames), kFps);
    fight = &add<TClanManDestr>({0, kFeetY, "fight"});
    fight->setVisible(false);
    onTouchEnded(*this, [this] { onDamage(); });
}

// Down has no branch, so taps on a fallen man do nothing and he is counted once.
void TMan::onDamage() {
    if (state == State::Standing)
        startFighting();
    else if (state == State::Fighting)
        fall();
}

void TMan::startFighting() {
    state = State::Fighting;
    idle->setVisible(false);
    fight->setVisible(true);
}

void TMan::fall() {
    state = State::Down;
    // The loop is halted first, or he would go on fighting while he falls.
    fight->stop_animation();
    tween(*fight, kFallSeconds).to(Prop::Rotation, LMath::getRadianToGradus(kFallDegrees)).linear();
    win.onAddCount();
}

}  // namespace game
