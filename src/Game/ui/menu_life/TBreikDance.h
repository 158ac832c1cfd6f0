// Break dance: a minute in which every set of arrows that spells a dance is danced, and earns a point of respect.
#pragma once

#include "Game/utils/UTimer.h"
#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Clips.h"

namespace game {

class TArrowPad;
class TDanceCombination;
class TPicture;

class TBreikDance : public Sprite {
public:
    TBreikDance();

    // Opens on the start panel.
    void show();

private:
    void init_start();
    void buildScene();
    void buildList();
    void buildResult();

    void onBreikStart();
    void showDancer();
    void onStartGame();
    void beginPlay();
    void onSet(const std::vector<int>& arrows);
    TDanceCombination* getFint(const std::vector<int>& arrows) const;
    void setTotal(int total);
    void onUpdateTime();
    void endPlay();
    void hide();
    void onHideBreik();

    Held<TimelineClip> dancer;
    Sprite *start_panel = nullptr, *scene = nullptr, *list = nullptr, *result = nullptr;
    TPicture *bg = nullptr, *countdown = nullptr;
    TArrowPad* pad = nullptr;
    TextToGUI *txt_time = nullptr, *txt_total = nullptr, *txt_match = nullptr, *txt_result = nullptr;
    std::vector<TDanceCombination*> dances;

    int total_count = 0, time_left = 0, start_time = 0;
    UTimer tm_start_time, tm_time_left;
};

}  // namespace game
