/*
 * Fits a name to one line by measuring it. The name is decoded, capped in length and cleared of
 * control characters, then measured together with its frame texts at smaller and smaller sizes. It
 * is cut only when it is still too wide at the floor size. The size and text found are then handed
 * to the base field.
 */
#include "Game/utils/ui/TNameLine.h"

#include <algorithm>
#include <bit>

#include "platform/base/Utf8.h"

namespace game {
namespace {

constexpr double kShrinkStep = 0.94, kSmallestShare = 0.6, kSmallestSize = 11;
// No line holds more, and a stranger's name may be megabytes long.
constexpr size_t kLongestName = 200;

double widthOf(const std::u32string& text, const TextFormat& format) {
    return TextLayout(text, format, TextLayout::kUnbounded, TextLayout::kUnbounded).extent.x;
}

}  // namespace

// Size 30 may shrink to 18, and size 12 to 11. A size already under 11, such as 9, stays as it is:
// the outer min keeps the floor from rising above it.
double smallestNameSize(double size) { return std::min(size, std::max(size * kSmallestShare, kSmallestSize)); }

TNameLine::TNameLine(double width, double height, const std::string& font, double size, Color color, Align align)
    : TextToGUI(width, height, font, size, color, align, ""), width_(width), size_(size) {}

TNameLine& TNameLine::showName(const std::string& name, const std::string& before, const std::string& after) {
    std::u32string shown = decodeUtf8(name);
    if (shown.size() > kLongestName) shown.resize(kLongestName);
    std::ranges::replace_if(
        shown, [](char32_t character) { return character < U' '; }, U' ');
    const std::u32string head = decodeUtf8(before), tail = decodeUtf8(after);

    TextFormat fitting = format();
    // Each call starts again from the full size, so a short name shown after a long one is large
    // again.
    fitting.size = size_;
    const auto fits = [&](const std::u32string& middle) { return widthOf(head + middle + tail, fitting) <= width_; };
    const double floor = smallestNameSize(size_);
    while (!fits(shown) && fitting.size > floor) fitting.size = std::max(floor, fitting.size * kShrinkStep);
    if (!fits(shown)) {
        // The longest beginning of the name that fits with the ellipsis after it.
        size_t kept = 0;
        // Steps are falling powers of two. Of 10 characters where 5 fit, 8 fails, 4 holds, 6 fails
        // and 5 holds. An empty name gives no step and leaves the ellipsis alone.
        for (size_t step = std::bit_floor(shown.size()); step > 0; step /= 2)
            if (kept + step < shown.size() && fits(shown.substr(0, kept + step) + U"…")) kept += step;
        shown = shown.substr(0, kept) + U"…";
    }
    setFormat(fitting);
    setText(encodeUtf8(head + shown + tail));
    return *this;
}

}  // namespace game
