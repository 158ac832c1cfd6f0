// The get-money window: it offers money for watching a video, and leaves the paying to the ads controller.
#pragma once

#include "Game/ui/donate/TDonateWindow.h"

namespace game {

class TDonate : public TDonateWindow {
public:
    TDonate();

    void show() { setVisible(true); }
};

}  // namespace game
