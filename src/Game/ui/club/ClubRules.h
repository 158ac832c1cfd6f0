// What a rap battle comes to: its rewards and its verdict, by the number of failed rhymes.
#pragma once

#include "Game/data/config/DConfig.h"

namespace game {

constexpr int kClubCount = 6, kRhymesPerBattle = 10;

// A battle is laid out in this frame, and so are its clips on the overlay; both are stretched to the stage.
constexpr int kBattleWidth = 801, kBattleHeight = 533;

struct ClubReward {
    int money = 0, respect = 0, fans = 0;
};

// Each fail takes a tenth off.
inline ClubReward clubReward(int club, int fails) {
    // The night club does bring more fans than the stadium.
    constexpr Numbered<int, kClubCount> kRespect{{10, 20, 100, 250, 250, 500}},
        kFans{{10, 20, 500, 2500, 20000, 10000}};
    const auto earned = [fails](int base) { return base - fails * (base / kRhymesPerBattle); };
    return {earned(DConfig::getClubPrice(club)), earned(kRespect[club]), earned(kFans[club])};
}

inline std::string clubVerdictKey(int fails) {
    constexpr std::array<int, kRhymesPerBattle + 1> kVerdicts{0, 1, 2, 3, 4, 5, 6, 6, 6, 7, 8};
    return numbered("txt_club_fail_count_", kVerdicts.at(fails));
}

}  // namespace game
