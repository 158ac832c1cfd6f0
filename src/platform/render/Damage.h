// Where two frames differ: a few rectangles of whole pixels, so that only they need drawing anew.
#pragma once

#include <unordered_set>

#include "platform/render/Mesh.h"

namespace platform {

// The places of the shapes of `after` that differ from those of `before`, and of those that show a bitmap whose
// pixels have changed, together with the places of the old ones. Empty if nothing changed; the whole target if most
// of it did. What opaque pictures cover counts too, for what changes beneath a picture that moves shows at its edges.
std::vector<Rect> damageBetween(std::span<const Shape> before, std::span<const Shape> after, const Rect& target,
                                const std::unordered_set<const Bitmap*>& repainted);

}  // namespace platform
