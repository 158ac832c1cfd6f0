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

    // Shows the state now, and then every second until it is open. This first look cuts the time left to whole
    // seconds, so that it opens an action once more than its period less a second has passed.
    void update() {
        poll_.restart();
        show(toInt(period_ - elapsed_()));
    }
    void stop() { poll_.stop(); }

private:
    // A tick counts whole seconds elapsed, so that it opens an action at its full period where the stamp's time has a
    // fraction.
    void tick() { show(toInt(period_ - toInt(elapsed_()))); }

    void show(int left) {
        if (left <= 0) stop();
        show_(left);
    }

    double period_;
    std::function<double()> elapsed_;
    std::function<void(int)> show_;
    UTimer poll_;
};

}  // namespace game
