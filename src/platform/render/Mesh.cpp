#include "platform/render/Mesh.h"

namespace platform {
namespace {

// Below this many pixels, cutting around a cover costs more than drawing beneath it.
constexpr double kSmallestCover = 96 * 96;
// How many calls back a shape may join one of its material.
constexpr size_t kLookBack = 16;

// A corner of a convex polygon: where it lies in the target, and where in the texture.
struct Corner {
    Point at, uv;
};
using Polygon = std::vector<Corner>;

double areaOf(const Rect& rect) { return rect.isEmpty() ? 0 : rect.width * rect.height; }

// Keeps the side on which `distance` is not negative.
template <class Distance>
void cut(Polygon& polygon, Distance distance) {
    if (std::all_of(polygon.begin(), polygon.end(), [&](const Corner& corner) { return distance(corner.at) >= 0; }))
        return;
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const double before = distance(from.at), after = distance(to.at);
        if (before >= 0) kept.push_back(from);
        if ((before >= 0) == (after >= 0)) continue;
        const double share = before / (before - after);
        kept.push_back({from.at + (to.at - from.at) * share, from.uv + (to.uv - from.uv) * share});
    }
    polygon = std::move(kept);
}

void cut(Polygon& polygon, const Matrix& toRect, const Rect& rect) {
    cut(polygon, [&](Point p) { return (toRect * p).x - rect.x; });
    cut(polygon, [&](Point p) { return rect.right() - (toRect * p).x; });
    cut(polygon, [&](Point p) { return (toRect * p).y - rect.y; });
    cut(polygon, [&](Point p) { return rect.bottom() - (toRect * p).y; });
}

Polygon cornersOf(const Shape& shape) {
    const Bitmap* bitmap = shape.material.bitmap.get();
    const Matrix toUv = bitmap ? Matrix{1.0 / bitmap->width, 0, 0, 1.0 / bitmap->height} : Matrix{};
    const auto corner = [&](double across, double down) {
        const auto within = [&](const Rect& r) { return Point{r.x + across * r.width, r.y + down * r.height}; };
        return Corner{shape.matrix * within(shape.rect), toUv * within(shape.region)};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

// The whole pixels that the shape is certain to paint over.
Rect coverOf(const Shape& shape) {
    if (shape.alpha < 1 || shape.clip || shape.solid.isEmpty() || !shape.matrix.isUpright()) return {};
    const Rect r = shape.matrix * shape.solid;
    return Rect::between(std::ceil(r.x - 0.25), std::ceil(r.y - 0.25), std::floor(r.right() + 0.25),
                         std::floor(r.bottom() + 0.25));
}

void subtract(std::vector<Rect>& pieces, const Rect& cover) {
    for (size_t i = pieces.size(); i-- > 0;) {
        const Rect piece = pieces[i], hole = piece.intersection(cover);
        if (hole.isEmpty() || areaOf(hole) < std::min(kSmallestCover, areaOf(piece))) continue;
        pieces.erase(pieces.begin() + static_cast<ptrdiff_t>(i));
        for (const Rect& rest : {Rect::between(piece.x, piece.y, piece.right(), hole.y),
                                 Rect::between(piece.x, hole.bottom(), piece.right(), piece.bottom()),
                                 Rect::between(piece.x, hole.y, hole.x, hole.bottom()),
                                 Rect::between(hole.right(), hole.y, piece.right(), hole.bottom())})
            if (!rest.isEmpty()) pieces.push_back(rest);
    }
}

std::array<uint8_t, 4> premultiplied(Color color, double alpha) {
    const auto channel = [&](Color value) { return static_cast<uint8_t>(std::lround((value & 0xFF) * alpha)); };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

}  // namespace

Mesh::Mesh(std::span<const Shape> shapes, int width, int height) : width(width), height(height) {
    struct Visible {
        const Shape* shape;
        Rect window;
        bool isOpaque;
    };
    const Rect target{0, 0, 1.0 * width, 1.0 * height};
    std::vector<Visible> visible;
    std::vector<Rect> pieces;
    seen.resize(shapes.size());
    // From the top down, so that what covers a shape is known before it. A reversed range would need <ranges>, which
    // the linter's compiler cannot read with this standard library.
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {  // NOLINT(modernize-loop-convert)
        const Rect r = shape->matrix * shape->rect;
        const Rect window = Rect::between(std::floor(r.x), std::floor(r.y), std::ceil(r.right()), std::ceil(r.bottom()))
                                .intersection(target);
        if (r.isEmpty() || window.isEmpty()) continue;
        pieces = {window};
        for (const Rect& cover : covers) subtract(pieces, cover);
        const Rect cover = coverOf(*shape).intersection(target);
        const bool isLarge = areaOf(cover) >= kSmallestCover;
        Rect& shows = seen[static_cast<size_t>(shapes.rend() - shape - 1)];
        for (const Rect& piece : pieces) {
            visible.push_back({&*shape, piece, isLarge && piece.intersection(cover) == piece});
            shows = shows.isEmpty() ? piece : shows.united(piece);
        }
        if (isLarge && !pieces.empty()) covers.push_back(cover);
    }
    std::vector<Pending> pending;
    for (auto piece = visible.rbegin(); piece != visible.rend(); ++piece)  // NOLINT(modernize-loop-convert)
        add(pending, *piece->shape, piece->window, piece->isOpaque);
    for (Pending& batch : pending) {
        batches.push_back({std::move(batch.material), vertices.size(), batch.vertices.size()});
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
}

bool Mesh::Pending::overlaps(const Rect& bounds) const {
    return all.intersects(bounds) &&
           std::any_of(places.begin(), places.end(), [&](const Rect& place) { return place.intersects(bounds); });
}

void Mesh::add(std::vector<Pending>& pending, const Shape& shape, const Rect& window, bool isOpaque) {
    Polygon polygon = cornersOf(shape);
    cut(polygon, {}, window);
    for (const Clip* clip = shape.clip.get(); clip; clip = clip->outer.get())
        cut(polygon, clip->fromTarget, clip->rect);
    if (polygon.size() < 3) return;

    Material material = shape.material;
    material.isOpaque = material.isOpaque || isOpaque;
    double left = polygon[0].at.x, right = left, top = polygon[0].at.y, bottom = top;
    for (const Corner& corner : polygon) {
        left = std::min(left, corner.at.x), right = std::max(right, corner.at.x);
        top = std::min(top, corner.at.y), bottom = std::max(bottom, corner.at.y);
    }
    const Rect bounds = Rect::between(left, top, right, bottom).grown(1);  // what filtering reaches

    // The shape joins an earlier call of its material if nothing drawn after that call lies where the shape does,
    // which keeps what covers what: each call costs more than many triangles do.
    Pending* joined = nullptr;
    for (size_t back = 0; back < std::min(pending.size(), kLookBack); ++back) {
        Pending& batch = pending[pending.size() - 1 - back];
        if (batch.material == material) {
            joined = &batch;
            break;
        }
        if (batch.overlaps(bounds)) break;
    }
    if (!joined) joined = &pending.emplace_back(Pending{material});
    joined->places.push_back(bounds);
    joined->all = joined->places.size() == 1 ? bounds : joined->all.united(bounds);
    const std::array<uint8_t, 4> color = premultiplied(shape.color, shape.alpha);
    for (size_t i = 2; i < polygon.size(); ++i)
        for (const auto& [at, uv] : {polygon[0], polygon[i - 1], polygon[i]})
            joined->vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                                        static_cast<float>(uv.y), color});
}

Mesh Mesh::within(std::span<const Rect> regions) const {
    Mesh part;
    part.width = width, part.height = height;
    part.covers = covers;
    for (const Batch& batch : batches)
        for (size_t i = batch.first; i < batch.first + batch.count; i += 3) {
            const Vertex* corners = &vertices[i];
            const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
            const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
            const Rect bounds = Rect::between(left, top, right, bottom).grown(1);
            if (std::none_of(regions.begin(), regions.end(), [&](const Rect& r) { return r.intersects(bounds); }))
                continue;
            if (part.batches.empty() || part.batches.back().material != batch.material)
                part.batches.push_back({batch.material, part.vertices.size(), 0});
            part.vertices.insert(part.vertices.end(), corners, corners + 3);
            part.batches.back().count += 3;
        }
    return part;
}

bool Mesh::paintsOver(const Rect& rect) const {
    return std::any_of(covers.begin(), covers.end(),
                       [&](const Rect& cover) { return cover.intersection(rect) == rect; });
}

}  // namespace platform
