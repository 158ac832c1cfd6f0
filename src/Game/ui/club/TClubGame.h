// A rap battle: beside the club's scene come a countdown, the quiz and the result. It pays and saves nothing itself.
#pragma once

#include "Game/ui/club/ClubRules.h"
#include "Game/ui/club/TClubScene.h"
#include "Game/utils/UTimer.h"
#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TClub;

class TClubGame : public Sprite {
public:
    // The countdown starts at once. Closing the result hands the rewards to the list.
    explicit TClubGame(TClub& list);

private:
    // The scenes of the six clubs, one for each club's id.
    void init_club_1() { add<TClubScene>(1); }
    void init_club_2() { add<TClubScene>(2); }
    void init_club_3() { add<TClubScene>(3); }
    void init_club_4() { add<TClubScene>(4); }
    void init_club_5() { add<TClubScene>(5); }
    void init_club_6() { add<TClubScene>(6); }
    void init();
    void onTmStart();
    void onStart();
    void onCompleteGame(int fails);
    void onCloseGame();

    // The rewards for a battle with so many fails.
    int getMoney(int fails) const;
    int getRespect(int fails) const;
    int getFan(int fails) const;

    TClub& win;
    int cur_time;
    int priceTotal = 0, respectTotal = 0, fanTotal = 0;
    UTimer tm_start;
    Ref<TextToGUI> txt_time;
    Ref<Node> quiz_;
};

}  // namespace game
