// Angles and chance.
#pragma once

#include <numbers>
#include <vector>

#include "Game/Game.h"

namespace game {

struct LMath {
    // Degrees into radians, despite the name.
    static constexpr double getRadianToGradus(double degrees) { return std::numbers::pi * degrees / 180; }
    // Radians into degrees.
    static constexpr double getGradusToRadian(double radians) { return radians * 180 / std::numbers::pi; }

    // Uniform in [0, 1).
    static double random();
    // From `min` to `min + width - 1`.
    static int getRandom(int min, int width);

    // Every order is as likely as any other.
    template <class T>
    static std::vector<T> randomizeArray(std::vector<T> rest) {
        std::vector<T> order;
        while (!rest.empty()) {
            const auto picked = rest.begin() + getRandom(0, static_cast<int>(rest.size()));
            order.push_back(std::move(*picked));
            rest.erase(picked);
        }
        return order;
    }
};

}  // namespace game
