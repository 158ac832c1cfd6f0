// A copy of another player, built from one row of the rating.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Game/models/MProfile.h"

namespace game {

struct MPlayerRaiting : MProfile {
    // The snapshot is a stranger's: whatever is missing or of the wrong kind keeps its default.
    MPlayerRaiting(const nlohmann::json& snapshot, double respect);

    double respect_top;  // the row's own figure, which the screens show in place of `respects`
};

}  // namespace game
