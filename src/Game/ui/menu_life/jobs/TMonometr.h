// The tyre-pump job: tap faster than the tyre leaks.
#pragma once

#include "Game/utils/UTimer.h"
#include "Game/utils/ui/TextToButton.h"
#include "Game/utils/ui/TextToGUI.h"

namespace game {

// The car. It turns about a point near its tail, so its nose sinks on the flat tyre.
class TCarMonometr : public Sprite {
public:
    TCarMonometr();

    void rest();
    void turn(double degrees);
};

class TMonometr : public Sprite {
public:
    TMonometr();

private:
    void buildGauge();
    void buildButton();
    void buildDescription();

    void onProgressAdd();
    void onProgressRemove();
    // The handle's stroke, down and back up; taps during it do not restart it.
    void onDownNasos();
    void onUpNasos();
    void onStop() { isAnimation = false; }
    void onComplete();
    void setCount(int count);
    void fillGauge();

    int progress_count = 0;
    bool complete = false, isAnimation = false;
    UTimer tm_progress;
    TCarMonometr* car_;
    Node *handle_, *barMask_, *description_;
    TextToButton* btn_use;
    TextToGUI* txt_percent;
};

}  // namespace game
