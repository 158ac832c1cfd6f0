// Lays rendered pictures out on the smallest sheet that holds them.
#pragma once

#include <optional>

#include "Picture.h"

namespace baker {

struct Sheet {
    Pixels pixels;
    std::vector<Area> places;  // one for each picture; equal pictures share a place
};

// Nothing when the pictures do not fit into the largest sheet.
std::optional<Sheet> pack(const std::vector<Picture>& pictures);

}  // namespace baker
