// The wall clock, and seconds as countdown texts.
#pragma once

#include "Game/Game.h"

namespace game {

struct TimeUtils {
    // Milliseconds since the Unix epoch: what time stamps hold.
    static double now();
    // "1д 2ч 03м 04с". Trailing parts that are zero are left out, and nothing is left for 0 or less.
    static std::string SecToFullTimeString(double seconds = 0);
    // The same with "03:04" for the minutes and seconds.
    static std::string setToFullTimeStringNot(double seconds);
};

}  // namespace game
