// The fan trade: a slider picks how much of the player's money goes on fans.
#pragma once

#include "Game/ui/donate/TDonateWindow.h"
#include "Game/utils/ui/TextToGUI.h"

namespace game {

class TFanate : public TDonateWindow {
public:
    TFanate();

    // Starts a new trade, with the money that the player has now.
    void show();

private:
    void buildSlider();
    void dragTo(Point finger);
    void buy();

    int mon = 0, remove_money = 0, add_fans = 0;
    bool isMove = false;  // a touch that began on the knob is being dragged
    TextToButton* knob = nullptr;
    TextToGUI *txt_high_end = nullptr, *txt_money = nullptr, *txt_fans = nullptr;
};

}  // namespace game
