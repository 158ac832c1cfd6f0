// Going back to the main menu, for the long runs that visit one screen after another.
#pragma once

#include <stdexcept>

#include "tests/support/Harness.h"

namespace kivor::test {

// Up the return buttons until the main level of the menu can be used. Throws if the way there stays shut.
inline void returnToMenu(Harness& game) {
    constexpr int kMostSteps = 10;
    for (int step = 0; !Harness::canTap("txt_cariere"); ++step) {
        if (step == kMostSteps) throw std::runtime_error("no way back to the main menu");
        if (Harness::canTap("btn_return")) game.tap("btn_return");
        game.wait(1);
    }
}

}  // namespace kivor::test
