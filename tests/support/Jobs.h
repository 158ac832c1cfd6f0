// Doing the three jobs by hand, for tests and tours alike.
#pragma once

#include "tests/support/Harness.h"

namespace kivor::test {

// Goes from the main menu to the everyday-life screen.
inline void openLife(Harness& game) { game.tap("txt_cariere", "txt_bitovuha"); }

// One touch of that many moves, in rows across the left of the car.
inline void scrub(Harness& game, int moves) {
    const Rect car = Harness::find("canvas").stageBounds();
    const auto spot = [&](int move) {
        return Point{car.x + car.width * (0.3 + 0.22 * std::sin(move * 0.2)),
                     car.y + car.height * (0.2 + move % 300 * 0.002)};
    };
    game.press(spot(0));
    for (int move = 1; move <= moves; ++move) game.moveTo(spot(move));
    game.lift(spot(moves));
}

// Taps the pump's button evenly for that long, on the spot where it was at the start.
inline void pump(Harness& game, int seconds, int tapsASecond) {
    const Point button = game.spotOf("btn_use");
    for (int taps = 0; taps < seconds * tapsASecond; ++taps) {
        game.tapAt(button);
        game.step(kStepsPerSecond / tapsASecond - 1);
    }
}

// The name of the puzzle's part of that kind that fits its cell, or of the one that does not.
inline std::string partOf(int kind, bool fitting = true) {
    const std::string stem = numbered("item_", kind);
    return stem + (Harness::shows(stem + "_1_bg") == fitting ? "_1" : "_2");
}

inline Point cellOf(int kind) { return Harness::find(partOf(kind) + "_bg").stageBounds().centre(); }

inline void placePart(Harness& game, int kind) { game.drag(game.spotOf(partOf(kind)), cellOf(kind)); }

}  // namespace kivor::test
