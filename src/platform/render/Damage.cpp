#include "platform/render/Damage.h"

namespace platform {
namespace {

// Rectangles closer than this are drawn as one where that adds little to draw, and past this many all of them are;
// past this share of the target the whole is drawn, which costs no more.
constexpr double kNear = 16, kMostRegions = 8, kLargestShare = 0.6;
// Joined, two rectangles may cover this much more than the two do.
constexpr double kLeastWorthJoining = 1.1;

bool sameClip(const Clip* a, const Clip* b) {
    for (; a && b; a = a->outer.get(), b = b->outer.get())
        if (a != b && (a->fromTarget != b->fromTarget || a->rect != b->rect)) return false;
    return a == b;
}

bool looksAlike(const Shape& a, const Shape& b) {
    return a.material == b.material && a.matrix == b.matrix && a.rect == b.rect && a.region == b.region &&
           a.color == b.color && a.alpha == b.alpha && sameClip(a.clip.get(), b.clip.get());
}

// The whole pixels that the shape may touch.
Rect placeOf(const Shape& shape) {
    Rect r = shape.matrix * shape.rect;
    for (const Clip* clip = shape.clip.get(); clip; clip = clip->outer.get())
        if (const std::optional<Matrix> toTarget = clip->fromTarget.inverted())
            r = r.intersection(*toTarget * clip->rect);
    return r.wholePixels();
}

class Regions {
public:
    explicit Regions(const Rect& target) : target_(target) {}

    // The shape, where it showed.
    void add(const Shape& shape, const Rect& seen) {
        Rect grown = placeOf(shape).intersection(seen).intersection(target_);
        if (grown.isEmpty()) return;
        // Whatever it comes near joins it, unless the two lie so apart that joining them would draw much between
        // them, as between the weights and the body of a figure, and so on while the joined rectangle comes near more.
        // Rectangles that stay apart may overlap, where they are drawn twice alike.
        for (size_t i = 0; i < rects_.size();) {
            const Rect joined = grown.united(rects_[i]);
            if (rects_[i].grown(kNear).intersects(grown) &&
                joined.area() <= kLeastWorthJoining * (grown.area() + rects_[i].area())) {
                grown = joined;
                rects_.erase(rects_.begin() + static_cast<ptrdiff_t>(i));
                i = 0;
            } else {
                ++i;
            }
        }
        rects_.push_back(grown);
        if (rects_.size() > kMostRegions) {
            Rect all = rects_[0];
            for (const Rect& r : rects_) all = all.united(r);
            rects_ = {all};
        }
    }

    std::vector<Rect> take() {
        double area = 0;
        for (const Rect& r : rects_) area += r.area();
        if (area > kLargestShare * target_.area()) return {target_};
        return std::move(rects_);
    }

private:
    Rect target_;
    std::vector<Rect> rects_;
};

}  // namespace

size_t alikeFromTheBottom(std::span<const Shape> before, std::span<const Shape> after) {
    size_t alike = 0;
    const size_t shorter = std::min(before.size(), after.size());
    while (alike < shorter && looksAlike(before[alike], after[alike])) ++alike;
    return alike;
}

std::vector<Rect> damageBetween(const Frame& before, const Frame& after, const Rect& target,
                                const std::unordered_set<const Bitmap*>& repainted) {
    Regions regions(target);
    const auto add = [&](const Frame& frame, size_t i) { regions.add(frame.shapes[i], frame.seen[i]); };
    const size_t was = before.shapes.size(), is = after.shapes.size();
    if (was == is) {
        // Mostly the same shapes in the same order, of which a few have moved.
        for (size_t i = 0; i < is; ++i)
            if (!looksAlike(before.shapes[i], after.shapes[i])) {
                add(before, i);
                add(after, i);
            }
    } else {
        // Something came or went: what lies between the same beginning and the same end has changed.
        const size_t first = alikeFromTheBottom(before.shapes, after.shapes), shorter = std::min(was, is);
        size_t last = 0;
        while (last < shorter - first && looksAlike(before.shapes[was - 1 - last], after.shapes[is - 1 - last])) ++last;
        for (size_t i = first; i < was - last; ++i) add(before, i);
        for (size_t i = first; i < is - last; ++i) add(after, i);
    }
    if (!repainted.empty())
        for (size_t i = 0; i < is; ++i)
            if (repainted.contains(after.shapes[i].material.bitmap.get())) add(after, i);
    return regions.take();
}

}  // namespace platform
