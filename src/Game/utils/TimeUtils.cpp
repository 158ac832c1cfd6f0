/*
 * Reads the wall clock and formats seconds through one shared countdown, whose two callers differ
 * only in their separators.
 */
#include "Game/utils/TimeUtils.h"

#include <fmt/core.h>

#include "platform/app/Runtime.h"

namespace game {
namespace {

std::string countdown(double total, const char* afterMinutes, const char* afterSeconds) {
    const double hours = std::floor(total / 3600), minutes = std::floor(total / 60);
    // 93784 seconds make 26 hours and 1563 minutes in total, which leave 2 hours, 3 minutes and 4
    // seconds beside the one day.
    const double hour = std::fmod(hours, 24), minute = std::fmod(minutes, 60), second = std::fmod(total, 60);
    std::string text;
    if (hours > 23) text += fmt::format("{:.0f}д ", std::floor(hours / 24));
    // A zero hour is kept when something follows it: a day and five minutes give "1д 0ч 05м ".
    if (minutes > 59 && (hour > 0 || minute > 0 || second > 0)) text += fmt::format("{:.0f}ч ", hour);
    if (second > 0 || minute > 0) text += fmt::format("{:02.0f}{}", minute, afterMinutes);
    // Floored because the format rounds: 59.7 would otherwise read 60.
    if (second > 0) text += fmt::format("{:02.0f}{}", std::floor(second), afterSeconds);
    return text;
}

}  // namespace

double TimeUtils::now() { return runtime().devices.clock.wallMs(); }

std::string TimeUtils::SecToFullTimeString(double seconds) { return countdown(seconds, "м ", "с"); }

std::string TimeUtils::setToFullTimeStringNot(double seconds) { return countdown(seconds, ":", ""); }

}  // namespace game
