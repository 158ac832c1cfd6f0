// The window in which money is traded for fans, opened from the top bar.
#pragma once

#include "tests/support/Harness.h"

namespace kivor::test {

// Drags the knob to a share of its scale: 0 is the left end and 1 the right end.
inline void slideFanTrade(Harness& game, double share) {
    const Point knob = Harness::find("btn_fanat_r").stageBounds().centre();
    game.drag(knob, {Harness::find("bg_fanat_trade").stageBounds().centre().x + (share - 0.5) * 375, knob.y});
}

}  // namespace kivor::test
