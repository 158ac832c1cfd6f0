// A rap battle: beside the club's scene come a countdown, the quiz and the result. It pays and saves nothing itself.
#pragma once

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
    void onTmStart();
    void onStart();
    void onCompleteGame(int fails);

    TClub& win;
    int cur_time;
    UTimer tm_start;
    Ref<TextToGUI> txt_time;
    Ref<Node> quiz_;
};

}  // namespace game
