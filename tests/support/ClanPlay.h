// Moves of the clan wars that both the tests and the tours make.
#pragma once

#include "tests/support/Harness.h"

namespace kivor::test {

// From the main menu to the hub, through the everyday-life screen and the server's clan answer.
void openClanHub(Harness& game);
// Waits until an enemy of the attack is within reach, and gives the spot.
Point awaitEnemy(Harness& game);
// Drives on with the keyboard until the man is in the middle of the stage or left of it.
void driveTo(Harness& game, const Node& man);
// Knocks down every man of the defence who still stands.
void clearStreet(Harness& game);
// Hits that many enemies of an attack, each as soon as he shows.
void knockDownEnemies(Harness& game, int count);
// From the hub: attacks that rival, wins, and closes the car's screen, which pays.
void winAttackOn(Harness& game, const std::string& rival);

}  // namespace kivor::test
