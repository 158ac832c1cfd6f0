// What the studio makes: tracks, and the albums that ten of them become.
#pragma once

#include <string>

#include "Game/utils/Log.h"

namespace game {

struct MTrack {
    int id = 0;
};

struct MAlbom {
    MAlbom(int id, std::string name, int quality) : id(id), name(std::move(name)), quality(quality) {
        Log::log(numbered("Quality: ", quality));
    }

    int id;
    std::string name;
    int quality;  // 0 to 9
};

}  // namespace game
