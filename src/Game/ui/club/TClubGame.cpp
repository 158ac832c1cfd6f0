/*
 * Runs one battle as a chain of callbacks. A timer counts down over the club's scene, then the
 * quiz takes the countdown's place, and the number of fails it reports becomes money, respect and
 * fans. Those totals are stored before the result is built, because closing the result hands them
 * on to the list without working them out again.
 */
#include "Game/ui/club/TClubGame.h"

#include "Game/Screen.h"
#include "Game/ui/club/TClub.h"
#include "Game/ui/club/TClubQuiz.h"
#include "Game/ui/club/TClubResult.h"

namespace game {
namespace {

constexpr double kPanelX = 433;
constexpr int kCountFrom = 3, kTickMs = 1000;
// The count stands on the panel's sheet of paper with a margin on either side; the word at its end shrinks to it.
constexpr Rect kCountdown{kPanelX + 60, 104, 251, 160};
constexpr double kCountdownSize = 136;
constexpr int kFailsToBeBooed = 5;

}  // namespace

TClubGame::TClubGame(TClub& list)
    : win(list),
      cur_time(kCountFrom),
      tm_start(
          *this, [this] { onTmStart(); }, kTickMs) {
    init();
}

void TClubGame::init() {
    setFrame({0, 0, kBattleWidth, kBattleHeight});
    // The table is read with the club's id, so its entries must stay in the order of the ids.
    constexpr Numbered<void (TClubGame::*)(), kClubCount> kScenes{{&TClubGame::init_club_1, &TClubGame::init_club_2,
                                                                   &TClubGame::init_club_3, &TClubGame::init_club_4,
                                                                   &TClubGame::init_club_5, &TClubGame::init_club_6}};
    (this->*kScenes[win.id])();
    add<TPicture>({kPanelX, 0}, "club", "bg_rifm");
    txt_time = add<TextToGUI>({kCountdown.x, kCountdown.y, "txt_countdown"}, kCountdown.width, kCountdown.height,
                              DLang::FONT_FGH, kCountdownSize, DLang::BLUE, Align::Center, std::to_string(cur_time))
                   .setShadow();
    txt_time->setAutoSize(AutoSize::Shrink);
    sounds().switch_musik("intro_dk");
    tm_start.start();
}

// Each call shows cur_time and then lowers it. From 3, successive ticks show 3, 2, 1 and the word,
// which leaves cur_time at -1, and the fifth tick starts the quiz.
void TClubGame::onTmStart() {
    if (cur_time < 0) return onStart();
    txt_time->setText(cur_time > 0 ? std::to_string(cur_time) : DLang::ui("txt_club_burn"));
    --cur_time;
}

void TClubGame::onStart() {
    // cur_time stays below zero from here on, so a timer left running would add another quiz at
    // its next tick.
    tm_start.stop();
    txt_time.drop();
    // The club's beat joins the countdown's loop, which plays on.
    sounds().play_musik(numbered("Klub", win.id));
    quiz_ = add<TClubQuiz>({kPanelX, 0}, DConfig::club_tm[win.id], [this](int fails) { onCompleteGame(fails); });
}

void TClubGame::onCompleteGame(int fails) {
    quiz_.drop();
    priceTotal = getMoney(fails);
    respectTotal = getRespect(fails);
    fanTotal = getFan(fails);
    add<TClubResult>({kPanelX, 0}, ClubReward{priceTotal, respectTotal, fanTotal}, fails, [this] { onCloseGame(); });
    // The loops must stop before the verdict's sound starts, or it would be silenced with them.
    sounds().stop_all();
    sounds().play(fails >= kFailsToBeBooed ? "club_fail_5" : "club_ok_5");
}

int TClubGame::getMoney(int fails) const { return clubReward(win.id, fails).money; }
int TClubGame::getRespect(int fails) const { return clubReward(win.id, fails).respect; }
int TClubGame::getFan(int fails) const { return clubReward(win.id, fails).fans; }

void TClubGame::onCloseGame() { win.onCompleteGame(priceTotal, respectTotal, fanTotal); }

}  // namespace game
