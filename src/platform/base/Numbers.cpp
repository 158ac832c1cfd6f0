/*
 * Converts with std::to_chars and std::from_chars, which ignore the locale, so the decimal sign is
 * a point everywhere.
 */
#include "platform/base/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {
constexpr std::string_view kBlanks = " \t\r\n";
}

int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is sorted out first, because clamping lets it through and casting it to int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string numberText(double value) {
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0) return "0";
    // Within these bounds the fixed form stays short enough for the buffer; beyond them the
    // exponent form does.
    const bool isPlain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    std::array<char, 64> text{};
    const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, format).ptr};
}

double parseNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return 0;
    const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
    double value = 0;
    // std::from_chars takes a minus but no plus, so a leading plus is skipped by hand.
    const auto [stop, error] = std::from_chars(text.data() + first + (text[first] == '+' ? 1 : 0), end, value);
    // Trailing characters, as in "12px", make the whole text no number.
    return error == std::errc() && stop == end ? value : std::numeric_limits<double>::quiet_NaN();
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> values;
    for (size_t at = text.find_first_not_of(kBlanks); at < text.size(); at = text.find_first_not_of(kBlanks, at)) {
        double value = 0;
        const auto [stop, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
        if (error != std::errc()) break;
        values.push_back(value);
        at = stop - text.data();
    }
    return values;
}

}  // namespace platform
