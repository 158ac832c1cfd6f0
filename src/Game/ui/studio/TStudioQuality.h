// The studio's quality bar: one light for each point.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TStudioQuality : public Sprite {
public:
    TStudioQuality();

    void update();

private:
    Sprite* icons_;
};

}  // namespace game
