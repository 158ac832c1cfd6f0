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

// A polygon and the room to cut it in, kept from one shape to the next so that cutting allocates nothing once they
// have grown.
struct Polygon {
    std::vector<Corner> corners, kept;
    std::vector<double> distances;
};

// Keeps the side on which the corners' `distance` is not negative.
template <class Distance>
void cut(Polygon& polygon, Distance distance) {
    std::vector<Corner>& corners = polygon.corners;
    std::vector<double>& distances = polygon.distances;
    distances.clear();
    bool isInside = true;
    for (const Corner& corner : corners) {
        distances.push_back(distance(corner));
        isInside = isInside && distances.back() >= 0;
    }
    if (isInside) return;
    std::vector<Corner>& kept = polygon.kept;
    kept.clear();
    for (size_t i = 0; i < corners.size(); ++i) {
        const size_t next = i + 1 == corners.size() ? 0 : i + 1;
        const Corner &from = corners[i], &to = corners[next];
        const double before = distances[i], after = distances[next];
        if (before >= 0) kept.push_back(from);
        if ((before >= 0) == (after >= 0)) continue;
        const double share = before / (before - after);
        kept.push_back({from.at + (to.at - from.at) * share, from.uv + (to.uv - from.uv) * share});
    }
    std::swap(corners, kept);
}

void cut(Polygon& polygon, const Matrix& toRect, const Rect& rect) {
    // Most polygons lie wholly inside, which one look at each corner tells.
    if (std::all_of(polygon.corners.begin(), polygon.corners.end(), [&](const Corner& corner) {
            const Point p = toRect * corner.at;
            return p.x - rect.x >= 0 && rect.right() - p.x >= 0 && p.y - rect.y >= 0 && rect.bottom() - p.y >= 0;
        }))
        return;
    cut(polygon, [&](const Corner& corner) { return (toRect * corner.at).x - rect.x; });
    cut(polygon, [&](const Corner& corner) { return rect.right() - (toRect * corner.at).x; });
    cut(polygon, [&](const Corner& corner) { return (toRect * corner.at).y - rect.y; });
    cut(polygon, [&](const Corner& corner) { return rect.bottom() - (toRect * corner.at).y; });
}

void setCornersOf(const Shape& shape, const Matrix& toUv, std::vector<Corner>& corners) {
    const auto corner = [&](double across, double down) {
        const auto within = [&](const Rect& r) { return Point{r.x + across * r.width, r.y + down * r.height}; };
        return Corner{shape.matrix * within(shape.rect), toUv * within(shape.region)};
    };
    corners.clear();
    for (const auto& [across, down] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        corners.push_back(corner(across, down));
}

// Whether a picture lies texel for pixel on whole pixels, each pixel's centre on a texel's.
bool isTexelForPixel(const Shape& shape) {
    const Matrix& m = shape.matrix;
    if (shape.material.shader != Shader::Picture || !m.isUpright()) return false;
    constexpr double kSlack = 1e-6;
    const auto isWhole = [](double value) { return std::abs(value - std::round(value)) < kSlack; };
    const Point at = m * Point{shape.rect.x, shape.rect.y};
    // Turned over, as pixels kept bottom row first are, the centres meet as well.
    return std::abs(std::abs(m.a * shape.rect.width) - std::abs(shape.region.width)) < kSlack &&
           std::abs(std::abs(m.d * shape.rect.height) - std::abs(shape.region.height)) < kSlack &&
           isWhole(at.x - shape.region.x) && isWhole(at.y - shape.region.y);
}

// The whole pixels that lie mostly within an upright rectangle, so that their centres do.
Rect wholePixelsWithin(const Rect& r) {
    if (r.isEmpty()) return {};
    return Rect::between(std::ceil(r.x - 0.25), std::ceil(r.y - 0.25), std::floor(r.right() + 0.25),
                         std::floor(r.bottom() + 0.25));
}

// The part grown up and down, and the part grown left and right, as far as the other parts reach that lie wholly
// against its side: opaque still, and without the seam between them, where a pixel that neither part covers by much
// would be drawn beneath them.
std::array<Rect, 2> grownIntoNeighbours(const Rect& part, const SolidParts& solid) {
    constexpr double kSlack = 1e-6;
    const auto meet = [](double a, double b) { return std::abs(a - b) < kSlack; };
    double top = part.y, bottom = part.bottom(), left = part.x, right = part.right();
    for (const Rect& other : solid.parts) {
        if (other.isEmpty() || other == part) continue;
        if (other.x <= part.x + kSlack && other.right() >= part.right() - kSlack) {
            if (meet(other.y, part.bottom())) bottom = other.bottom();
            if (meet(other.bottom(), part.y)) top = other.y;
        }
        if (other.y <= part.y + kSlack && other.bottom() >= part.bottom() - kSlack) {
            if (meet(other.x, part.right())) right = other.right();
            if (meet(other.right(), part.x)) left = other.x;
        }
    }
    return {Rect::between(part.x, top, part.right(), bottom), Rect::between(left, part.y, right, part.bottom())};
}

// The whole pixels in the target that the shape is certain to paint over, each of its solid parts large enough to be
// worth cutting around.
void coversOf(const Shape& shape, const Rect& target, std::vector<Rect>& covers) {
    covers.clear();
    if (shape.alpha < 1 || shape.clip || !shape.matrix.isUpright()) return;
    const auto add = [&](const Rect& solid) {
        const Rect cover = wholePixelsWithin(shape.matrix * solid).intersection(target);
        if (cover.area() >= kSmallestCover) covers.push_back(cover);
    };
    for (const Rect& part : shape.solid.parts) {
        if (part.isEmpty()) continue;
        const auto [upAndDown, across] = grownIntoNeighbours(part, shape.solid);
        add(upAndDown);
        if (across != upAndDown) add(across);
    }
}

// Cuts the cover out of the pieces, where the hole it makes in one is large or the whole piece, and adds the holes to
// `holes` if given. Without `holes`, what is cut is hidden, and a hole across a piece from side to side is cut
// whatever its size: it leaves at most two pieces, which the covers beside it may hide in turn.
void subtract(std::vector<Rect>& pieces, const Rect& cover, std::vector<Rect>* holes = nullptr) {
    for (size_t i = pieces.size(); i-- > 0;) {
        const Rect piece = pieces[i], hole = piece.intersection(cover);
        if (hole.isEmpty()) continue;
        const bool isAcross = !holes && ((hole.x == piece.x && hole.right() == piece.right()) ||
                                         (hole.y == piece.y && hole.bottom() == piece.bottom()));
        if (!isAcross && hole.area() < std::min(kSmallestCover, piece.area())) continue;
        if (holes) holes->push_back(hole);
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

// The calls being put together, bottom first. The triangles of all of them lie in one list in the order they were
// made, and each call keeps a chain of its parts in it, so that a shape joining an earlier call moves nothing.
class Calls {
public:
    // Room for so many quads.
    explicit Calls(size_t quads) { made_.reserve(6 * quads); }
    void add(const Shape& shape, const Rect& window, bool isOpaque);
    void finish(Mesh& mesh);

private:
    static constexpr size_t kNone = SIZE_MAX;
    // What one shape adds to a call: where its triangles may reach, and which of the triangles they are.
    struct Part {
        Rect place;
        size_t first, count, next = kNone;
    };
    struct Call {
        Material material;
        Rect all;
        size_t first, last;  // parts
        size_t count = 0;    // vertices
    };

    bool overlaps(const Call& call, const Rect& bounds) const;

    std::vector<Call> calls_;
    std::vector<Part> parts_;
    std::vector<Mesh::Vertex> made_;
    Polygon polygon_;
    // Those of the last shape, which those of the next are likely to be.
    const Bitmap* bitmap_ = nullptr;
    Matrix toUv_;
    Color color_ = 0xFFFFFF;
    double alpha_ = 1;
    std::array<uint8_t, 4> premultiplied_ = premultiplied(color_, alpha_);
};

bool Calls::overlaps(const Call& call, const Rect& bounds) const {
    if (!call.all.intersects(bounds)) return false;
    for (size_t part = call.first; part != kNone; part = parts_[part].next)
        if (parts_[part].place.intersects(bounds)) return true;
    return false;
}

void Calls::add(const Shape& shape, const Rect& window, bool isOpaque) {
    if (const Bitmap* bitmap = shape.material.bitmap.get(); bitmap != bitmap_) {
        bitmap_ = bitmap;
        toUv_ = bitmap ? Matrix{1.0 / bitmap->width, 0, 0, 1.0 / bitmap->height} : Matrix{};
    }
    setCornersOf(shape, toUv_, polygon_.corners);
    cut(polygon_, {}, window);
    for (const Clip* clip = shape.clip.get(); clip; clip = clip->outer.get())
        cut(polygon_, clip->fromTarget, clip->rect);
    // Nor is a picture drawn across its corners where it is transparent. The reduction reads further than filtering.
    if (shape.material.shader == Shader::Picture && bitmap_)
        for (const CornerCuts::Line& line : shape.corners.lines)
            if (line.a != 0 || line.b != 0)
                cut(polygon_, [&, width = 1.0 * bitmap_->width, height = 1.0 * bitmap_->height](const Corner& corner) {
                    return line.a * corner.uv.x * width + line.b * corner.uv.y * height - line.c;
                });
    const std::vector<Corner>& polygon = polygon_.corners;
    if (polygon.size() < 3) return;

    Material material = shape.material;
    material.isOpaque = material.isOpaque || isOpaque;
    material.isTexelForPixel = isTexelForPixel(shape);
    if (material.shader == Shader::Picture && shape.color == 0xFFFFFF && shape.alpha == 1)
        material.shader = Shader::Untinted;
    double left = polygon[0].at.x, right = left, top = polygon[0].at.y, bottom = top;
    for (const Corner& corner : polygon) {
        left = std::min(left, corner.at.x), right = std::max(right, corner.at.x);
        top = std::min(top, corner.at.y), bottom = std::max(bottom, corner.at.y);
    }
    const Rect bounds = Rect::between(left, top, right, bottom).grown(1);  // what filtering reaches

    // The shape joins an earlier call of its material if nothing drawn after that call lies where the shape does,
    // which keeps what covers what: each call costs more than many triangles do.
    Call* joined = nullptr;
    for (size_t back = 0; back < std::min(calls_.size(), kLookBack); ++back) {
        Call& call = calls_[calls_.size() - 1 - back];
        if (call.material == material) {
            joined = &call;
            break;
        }
        if (overlaps(call, bounds)) break;
    }
    const size_t part = parts_.size();
    parts_.push_back({bounds, made_.size(), 3 * (polygon.size() - 2)});
    if (joined) {
        parts_[joined->last].next = part;
        joined->all = joined->all.united(bounds);
    } else {
        joined = &calls_.emplace_back(Call{std::move(material), bounds, part});
    }
    joined->last = part;
    joined->count += parts_.back().count;
    if (shape.color != color_ || shape.alpha != alpha_) {
        color_ = shape.color, alpha_ = shape.alpha;
        premultiplied_ = premultiplied(color_, alpha_);
    }
    const std::array<uint8_t, 4>& color = premultiplied_;
    for (size_t i = 2; i < polygon.size(); ++i)
        for (const auto& [at, uv] : {polygon[0], polygon[i - 1], polygon[i]})
            made_.push_back({static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                             static_cast<float>(uv.y), color});
}

void Calls::finish(Mesh& mesh) {
    mesh.batches.reserve(calls_.size());
    mesh.vertices.reserve(made_.size());
    for (Call& call : calls_) {
        mesh.batches.push_back({std::move(call.material), mesh.vertices.size(), call.count});
        // Parts that follow each other in the list are copied at once.
        size_t first = parts_[call.first].first, end = first;
        for (size_t part = call.first; part != kNone; part = parts_[part].next) {
            if (parts_[part].first != end) {
                mesh.vertices.insert(mesh.vertices.end(), made_.begin() + first, made_.begin() + end);
                first = end = parts_[part].first;
            }
            end += parts_[part].count;
        }
        mesh.vertices.insert(mesh.vertices.end(), made_.begin() + first, made_.begin() + end);
    }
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
    visible.reserve(shapes.size());
    std::vector<Rect> pieces, own, painted;
    seen.resize(shapes.size());
    // From the top down, so that what covers a shape is known before it. A reversed range would need <ranges>, which
    // the linter's compiler cannot read with this standard library.
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {  // NOLINT(modernize-loop-convert)
        const Rect r = shape->matrix * shape->rect;
        const Rect window = r.wholePixels().intersection(target);
        if (r.isEmpty() || window.isEmpty()) continue;
        pieces.clear();
        pieces.push_back(window);
        // The pieces lie in the window, whose edges are whole pixels as theirs are, so a cover clear of it cuts none.
        for (const Rect& cover : covers) {
            if (pieces.empty()) break;
            if (cover.intersects(window)) subtract(pieces, cover);
        }
        // Nor is a picture drawn inside where it is clear, such as a frame's window. The reduction reads further.
        if (const Rect hole = wholePixelsWithin(shape->matrix * shape->clear).intersection(window);
            shape->material.shader == Shader::Picture && shape->matrix.isUpright() && !hole.isEmpty())
            subtract(pieces, hole);
        if (pieces.empty()) continue;
        Rect& shows = seen[static_cast<size_t>(shapes.rend() - shape - 1)];
        for (const Rect& piece : pieces) shows = shows.isEmpty() ? piece : shows.united(piece);
        // Where it paints over all, the shape is drawn without blending, which costs less; around that, blended.
        coversOf(*shape, target, own);
        painted.clear();
        for (const Rect& cover : own) subtract(pieces, cover, &painted);
        for (const Rect& piece : painted) visible.push_back({&*shape, piece, true});
        for (const Rect& piece : pieces) visible.push_back({&*shape, piece, false});
        covers.insert(covers.end(), own.begin(), own.end());
    }
    Calls calls(visible.size());
    for (auto piece = visible.rbegin(); piece != visible.rend(); ++piece)  // NOLINT(modernize-loop-convert)
        calls.add(*piece->shape, piece->window, piece->isOpaque);
    calls.finish(*this);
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
