// Over everything, for as long as saves fail: the career is not being written down.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class MPlayer;

class TSaveNotice : public Sprite {
public:
    explicit TSaveNotice(MPlayer& player);

private:
    void layOut();
};

}  // namespace game
