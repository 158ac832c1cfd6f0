// The car-wash job: shampoo, water, a word from the car's owner, and the pay.
#pragma once

#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

class TWaterCar : public Sprite {
public:
    static constexpr int kShampoo = 1, kWater = 2;

    TWaterCar();

    // Takes how far the current step is, from 0 to 1.
    void update_progress(double count_progress);

    int current_step = kShampoo;

private:
    TextToGUI& addPanel(const char* picture, Point place, double fontSize, const std::string& text);
    void complete();
    void onShowReward();

    Ref<Sprite> scrubbing_;
    TextToGUI *txt_step, *txt_percent;
};

}  // namespace game
