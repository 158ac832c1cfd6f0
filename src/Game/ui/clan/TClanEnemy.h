// One enemy of the attack. He shows himself for a moment after every random wait, until a tap hits him.
#pragma once

#include "Game/Game.h"
#include "platform/display/Clips.h"

namespace game {

class TClanAttack;

// His origin is the bottom right corner of his picture.
class TClanEnemy : public Sprite {
public:
    explicit TClanEnemy(TClanAttack& win);

private:
    void hide();
    void show();
    void kill();

    TClanAttack& win;
    MovieClip& bg;  // his waits and his touches end with it
};

}  // namespace game
