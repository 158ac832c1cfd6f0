// The gym: the player picks a weight, then catches a running ball once for each lift of the barbell.
#pragma once

#include "Game/utils/AnimationPath.h"
#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Clips.h"

namespace game {

class TGym : public Sprite {
public:
    TGym();

    // Opens on the choice of weights.
    void show();
    // Begins a play of level 1 to 5.
    void start(int id);

private:
    void buildStartPanel();
    void buildScene();
    void buildResult();

    void showLifter();
    void update_text(int id);
    void update_animation();
    void update_count();
    void onAddRespect();
    void hide();

    Held<TimelineClip> barbell;
    Sprite *start_panel = nullptr, *scene = nullptr, *result = nullptr;
    Node* ball = nullptr;
    TextToGUI *txt_count = nullptr, *txt_weight = nullptr, *txt_goal = nullptr;

    int count = 0, click_count_max = 0;
    double start_speed = 0;  // the seconds that the ball now takes for two laps
    // Every rep adds a point, for as long as the game runs, so the ball is livelier with each visit.
    std::vector<Point> path;
    std::optional<AnimationPath> animation_ball;
};

}  // namespace game
