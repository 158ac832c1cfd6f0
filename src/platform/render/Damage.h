// Where two frames differ: a few rectangles of whole pixels, so that only they need drawing anew.
#pragma once

#include <unordered_set>

#include "platform/render/Mesh.h"

namespace platform {

// The shapes of a frame, and where each showed in it.
struct Frame {
    std::span<const Shape> shapes;
    std::span<const Rect> seen;
};

// How many shapes from the bottom up the two lists have alike, each where it was and as it was.
size_t alikeFromTheBottom(std::span<const Shape> before, std::span<const Shape> after);

// The places of the shapes of `after` that differ from those of `before`, and of those that show a bitmap whose
// pixels have changed, together with the places of the old ones; of each only where it showed in its frame, as the
// mesh of that frame tells. Empty if nothing changed; the whole target if most of it did. What changes beneath a
// cover that moves shows where the cover was or is, which the cover's own change counts.
std::vector<Rect> damageBetween(const Frame& before, const Frame& after, const Rect& target,
                                const std::unordered_set<const Bitmap*>& repainted);

}  // namespace platform
