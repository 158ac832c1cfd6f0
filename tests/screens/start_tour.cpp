/*
 * Pictures the preloader, then the registration with the last six letters of the login selected by
 * keyboard.
 */
#include "tests/screens/Tour.h"

namespace kivor::test {

TOUR(Start) {
    launch();
    wait(1);
    shoot("preloader");
    restart();
    tap("txt_login");
    keyDown({.code = Key::END});
    for (int letter = 0; letter < 6; ++letter) keyDown({.code = Key::LEFT, .shift = true});
    shoot("register");
}

}  // namespace kivor::test
