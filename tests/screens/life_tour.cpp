/*
 * Walks the life screen and its three jobs, washing a car, pumping a tyre and assembling a puzzle,
 * with a picture at each stage up to the pay. The jobs are really played through, so the amounts
 * of scrubbing and tapping decide which stage a picture shows.
 */
#include "tests/screens/Tour.h"
#include "tests/support/Jobs.h"

namespace kivor::test {

TOUR(Life) {
    start([this](MPlayer& player) { player.tm_gym_reset = now(); });
    openLife(*this);
    shoot("life");
    tap("btn_clan");
    awaitAnswers();
    shoot("life_no_connection");
    wait(2);
    tap("btn_works");
    shoot("life_jobs");
}

TOUR(LifeWash) {
    start();
    openLife(*this);
    tap("btn_works", "btn_car");
    scrub(*this, 200);
    shoot("wash_shampoo");
    scrub(*this, 600);
    shoot("wash_water");
    scrub(*this, 200);
    wait(3);
    shoot("wash_star");
    wait(6);
    shoot("wash_pay");
}

TOUR(LifePump) {
    start();
    openLife(*this);
    tap("btn_works", "btn_shino");
    tapAt(spotOf("btn_use"), 12);
    wait(0.2);
    shoot("pump");
    // These 20 taps come on top of the first 12.
    tapAt(spotOf("btn_use"), 20);
    wait(1);
    shoot("pump_pay");
}

TOUR(LifePuzzle) {
    start();
    openLife(*this);
    tap("btn_works", "btn_sound");
    shoot("puzzle");
    for (const int kind : {1, 3, 6}) placePart(*this, kind);
    press(spotOf(partOf(2)));
    moveTo(cellOf(2) - Point{120, 60});
    shoot("puzzle_dragging");
    // Dropped 120 to the left of its cell and 60 above it, so the part is still to be placed. The
    // second loop therefore takes 2 again, along with 4 and 5, to complete the six.
    lift(cellOf(2) - Point{120, 60});
    for (const int kind : {2, 4, 5}) placePart(*this, kind);
    shoot("puzzle_pay");
}

}  // namespace kivor::test
