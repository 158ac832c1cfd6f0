/*
 * Answers both questions about studio equipment from one table, which ties each catalogue kind to
 * its profile field, so a kind added there counts in both.
 */
#include "Game/models/MProfile.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace game {
namespace {

constexpr std::array<std::pair<std::string_view, int MProfile::*>, 6> kEquipment = {{
    {"micro", &MProfile::micro_id},
    {"scratcher", &MProfile::scratcher_id},
    {"miksher", &MProfile::miksher_id},
    {"sound_card", &MProfile::soundcard_id},
    {"bitmashine", &MProfile::bitmashine_id},
    {"sintezator", &MProfile::sintezator_id},
}};

}  // namespace

int MProfile::getEquipmentLevel(const std::string& type) const {
    for (const auto& [kind, field] : kEquipment)
        if (kind == type) return this->*field;
    return 0;
}

int MProfile::getStudioQuality() const {
    double levels = 0;
    for (const auto& [kind, field] : kEquipment) levels += this->*field;
    // Half the sum of the levels: a sum of 12 gives 6, and 20 gives 10, which is cut to 9.
    return std::clamp(toInt(levels / 2), 0, 9);
}

}  // namespace game
