// The game's one console log.
#pragma once

#include "Game/Game.h"
#include "platform/base/Log.h"

namespace game {

struct Log {
    static void log(std::string_view line) { logLine(line); }
};

}  // namespace game
