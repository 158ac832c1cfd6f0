// The daily bonus window. Whether the bonus is due is decided once, when the window is built.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TDaily : public Sprite {
public:
    TDaily();

private:
    void take();
};

}  // namespace game
