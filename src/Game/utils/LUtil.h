// The layout scale.
#pragma once

#include "Game/Game.h"
#include "platform/display/Stage.h"

namespace game {

struct LUtil {
    static double getProp() { return stage().stageWidth() / kDesignWidth; }
};

}  // namespace game
