// Follows the window's size on behalf of the whole game. The stage and the viewport follow it by themselves.
#pragma once

#include "Game/Game.h"
#include "platform/base/Owner.h"

namespace game {

class APPSettings : public Owner {
public:
    APPSettings();
};

}  // namespace game
