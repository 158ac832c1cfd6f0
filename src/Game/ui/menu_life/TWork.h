// The jobs chooser: a window with a column for each of the three jobs.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TWork : public Sprite {
public:
    TWork();
};

}  // namespace game
