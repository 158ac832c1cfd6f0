// A cool-down that checks itself again every second for as long as it lasts, whether its screen shows or not.
#pragma once

#include "Game/utils/UTimer.h"
#include "platform/base/Numbers.h"

namespace game {

class UCooldown {
public:
    // `elapsed` gives the seconds since the stamp. `show` gets the whole seconds left, 0 or less meaning open.
    UCooldown(const Owner& owner, double period, std::function<double()> elapsed, std::function<void(int left)> show)
        : period_(period),
          elapsed_(std::move(elapsed)),
          show_(std::move(show)),
          poll_(
              owner, [this] { tick(); }, 1000) {}

    // Shows the state now, and then every second until it is open.
    void update() {
        poll_.restart();
        tick();
    }
    void stop() { poll_.stop(); }

private:
    // Whole seconds elapsed, so that an action opens at its full period even where the stamp's time has a fraction.
    void tick() {
        const int left = toInt(period_ - toInt(elapsed_()));
        if (left <= 0) stop();
        show_(left);
    }

    double period_;
    std::function<double()> elapsed_;
    std::function<void(int)> show_;
    UTimer poll_;
};

}  // namespace game
