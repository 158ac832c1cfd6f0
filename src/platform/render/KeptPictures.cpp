#include "platform/render/KeptPictures.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Whether the shape is a picture that its kept pixels could stand for: of a sheet rather than a canvas, whose pixels
// change, upright, and not read texel for pixel already.
bool isWorthKeeping(const Shape& shape) {
    const Material& material = shape.material;
    if ((material.shader != Shader::Picture && material.shader != Shader::Reduced) || !material.bitmap ||
        material.bitmap->isCanvas() || material.erases || !shape.matrix.isUpright())
        return false;
    constexpr double kSlack = 1e-6;
    return std::abs(std::abs(shape.matrix.a) * shape.rect.width - shape.region.width) > kSlack ||
           std::abs(std::abs(shape.matrix.d) * shape.rect.height - shape.region.height) > kSlack;
}

// The picture's cuts across its clear corners, in the texels of its pixels kept in `box`, where their rows are.
CornerCuts cornersWithin(const Shape& picture, const Rect& box, bool isUpsideDown) {
    const Matrix& m = picture.matrix;
    const Rect &rect = picture.rect, &region = picture.region;
    // The kept texel q lies at the target's `box.x + q.x`, `top + down * q.y`, and a texel of the sheet at
    // `scale * q + shift` of it, on each axis.
    const double top = isUpsideDown ? box.bottom() : box.y, down = isUpsideDown ? -1 : 1;
    const double scaleX = region.width / rect.width / m.a, scaleY = down * region.height / rect.height / m.d;
    const double shiftX = region.x + ((box.x - m.tx) / m.a - rect.x) * region.width / rect.width;
    const double shiftY = region.y + ((top - m.ty) / m.d - rect.y) * region.height / rect.height;
    CornerCuts cuts;
    for (size_t i = 0; i < CornerCuts::kMost; ++i) {
        const CornerCuts::Line& line = picture.corners.lines[i];
        if (line.a == 0 && line.b == 0) continue;
        cuts.lines[i] = {line.a * scaleX, line.b * scaleY, line.c - line.a * shiftX - line.b * shiftY};
    }
    return cuts;
}

}  // namespace

bool KeptPictures::lieAlike(const Shape& a, const Shape& b) {
    return a.material == b.material && a.matrix == b.matrix && a.rect == b.rect && a.region == b.region &&
           a.solid == b.solid && a.corners == b.corners && a.clear == b.clear;
}

Shape KeptPictures::standInFor(const Shape& picture, const Rect& box, const std::shared_ptr<Bitmap>& pixels) const {
    SolidParts solid;
    for (size_t i = 0; i < SolidParts::kMost; ++i)
        if (!picture.solid.parts[i].isEmpty())
            solid.parts[i] = (picture.matrix * picture.solid.parts[i]).intersection(box);
    // The reduction reads further than filtering, so of its pixels no corner or inside is known to be clear.
    const bool isPicture = picture.material.shader == Shader::Picture;
    const Rect clear =
        isPicture && !picture.clear.isEmpty() ? (picture.matrix * picture.clear).intersection(box) : Rect{};
    return {{Shader::Picture, pixels},
            {},
            box,
            isUpsideDown_ ? Rect{0, box.height, box.width, -box.height} : Rect{0, 0, box.width, box.height},
            solid,
            0xFFFFFF,
            1,
            nullptr,
            isPicture ? cornersWithin(picture, box, isUpsideDown_) : CornerCuts{},
            clear};
}

KeptPictures::Replacing KeptPictures::replace(std::span<const Shape> shapes, int width, int height) {
    const Rect target{0, 0, 1.0 * width, 1.0 * height};
    for (Kept& kept : kept_) kept.isShown = false;
    Replacing replacing;
    for (size_t place = 0; place < shapes.size(); ++place) {
        const Shape& shape = shapes[place];
        if (!isWorthKeeping(shape)) continue;
        const Rect box = (shape.matrix * shape.rect).wholePixels().intersection(target);
        if (box.area() < kSmallest) continue;
        auto found = std::find_if(kept_.begin(), kept_.end(),
                                  [&](const Kept& kept) { return !kept.isShown && lieAlike(kept.picture, shape); });
        Kept& kept = found != kept_.end() ? *found : kept_.emplace_back(Kept{shape, box});
        kept.isShown = true;
        kept.place = place;
        ++kept.stillFrames;
        if (!kept.pixels && kept.drawnWhole >= kDrawnWhole && bytes_ + 4 * box.area() <= budget_) {
            kept.pixels = std::make_shared<Bitmap>(static_cast<int>(box.width), static_cast<int>(box.height));
            bytes_ += 4 * box.area();
            kept.standIn = standInFor(shape, box, kept.pixels);
            Shape picture = shape;
            picture.matrix = Matrix{1, 0, 0, 1, -box.x, -box.y} * shape.matrix;
            picture.color = 0xFFFFFF, picture.alpha = 1, picture.clip = nullptr;
            replacing.toDraw.push_back({std::move(picture), kept.pixels});
        }
        if (!kept.pixels) continue;
        Shape standIn = kept.standIn;
        standIn.color = shape.color, standIn.alpha = shape.alpha, standIn.clip = shape.clip;
        replacing.standIns.emplace_back(place, std::move(standIn));
    }
    std::erase_if(kept_, [&](const Kept& kept) {
        if (!kept.isShown && kept.pixels) bytes_ -= 4 * kept.box.area();
        return !kept.isShown;
    });
    return replacing;
}

void KeptPictures::drew(std::span<const Rect> regions, std::span<const Rect> seen) {
    for (Kept& kept : kept_) {
        if (kept.pixels || kept.stillFrames < kStillFrames || kept.place >= seen.size()) continue;
        double drawn = 0;
        for (const Rect& region : regions) drawn += seen[kept.place].intersection(region).area();
        if (2 * drawn >= kept.box.area()) ++kept.drawnWhole;
    }
}

size_t KeptPictures::size() const {
    return std::count_if(kept_.begin(), kept_.end(), [](const Kept& kept) { return kept.pixels != nullptr; });
}

}  // namespace platform
