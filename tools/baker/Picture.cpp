#include "Picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <thread>

#include "Drawing.h"

namespace baker {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface surfaceOver(const Pixels& pixels) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data.data()));
    return {
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.width * 4),
        cairo_surface_destroy};
}

void paint(const Picture& picture, Pixels& canvas) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error),
        g_object_unref);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surfaceOver(canvas).get()),
                                                                     cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(canvas.width), static_cast<double>(canvas.height)};
    if (handle && rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) return;
    const std::string message = error->message;
    g_error_free(error);
    throw Fault(picture.source + ": " + message);
}

// The box of the pixels other than `around`, with a pixel's margin for filtering within the picture; empty if there
// are none.
Area boxOfOthers(const Pixels& pixels, uint32_t around) {
    int left = pixels.width, top = pixels.height, right = -1, bottom = -1;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.at(x, y) == around) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = y;
        }
    if (right < 0) return {};
    left = std::max(left - 1, 0), top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, pixels.width) - left, std::min(bottom + 2, pixels.height) - top};
}

// What is not transparent, with one clear pixel around it so that edges stay smooth when the picture is turned.
Area inkedArea(const Pixels& pixels) {
    const Area inked = boxOfOthers(pixels, 0);
    return inked.width > 0 ? inked : Area{0, 0, 1, 1};
}

// So many opaque rectangles at most, of this many pixels at least: the game draws beneath none smaller.
constexpr size_t kMostSolidParts = 4;
constexpr int kLeastSolidPart = 64 * 64;

// Row by row, the largest rectangle under the histogram of runs of solid pixels that end in that row.
Area largestRectangle(int width, int height, const std::vector<bool>& isSolid) {
    Area best;
    std::vector<int> heights(width + 1), rising;
    for (int y = 0; y < height; ++y) {
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            heights[x] = x < width && isSolid[static_cast<size_t>(y) * width + x] ? heights[x] + 1 : 0;
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if ((x - left) * height > best.width * best.height) best = {left, y + 1 - height, x - left, height};
            }
            rising.push_back(x);
        }
    }
    return best;
}

// Cairo's blending may round an opaque pixel down by one.
constexpr uint32_t kSolidAlpha = 0xfe;

// The game reads a picture with filtering, which takes in the texels around the one a pixel falls on, and finds the
// picture's edge repeated around it. So what holds of a texel's alpha is known to hold of a pixel that falls on it
// where it holds of all nine texels around.
template <class Holds>
std::vector<bool> holdsWhenFiltered(const Pixels& pixels, Holds holds) {
    const int width = pixels.width, height = pixels.height;
    std::vector<bool> across(pixels.data.size()), all(pixels.data.size());
    const auto index = [&](int x, int y) { return static_cast<size_t>(y) * width + x; };
    const auto holdsAt = [&](int x, int y) { return holds(pixels.at(x, y) >> 24); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            across[index(x, y)] =
                holdsAt(std::max(x - 1, 0), y) && holdsAt(x, y) && holdsAt(std::min(x + 1, width - 1), y);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            all[index(x, y)] = across[index(x, std::max(y - 1, 0))] && across[index(x, y)] &&
                               across[index(x, std::min(y + 1, height - 1))];
    return all;
}

// The largest rectangle of pixels opaque when filtered, then the largest of those it leaves, and so on; the first at
// any size, for a small picture may be opaque in a small part.
std::vector<Area> solidParts(const Pixels& pixels) {
    std::vector<bool> isSolid = holdsWhenFiltered(pixels, [](uint32_t alpha) { return alpha >= kSolidAlpha; });
    std::vector<Area> parts;
    while (parts.size() < kMostSolidParts) {
        const Area part = largestRectangle(pixels.width, pixels.height, isSolid);
        if (part.width * part.height < (parts.empty() ? 1 : kLeastSolidPart)) break;
        parts.push_back(part);
        for (int y = part.y; y < part.y + part.height; ++y)
            std::fill_n(isSolid.begin() + static_cast<ptrdiff_t>(y) * pixels.width + part.x, part.width, false);
    }
    return parts;
}

// A cut across a corner must spare this many pixels, and this share of the picture, to be worth its triangles.
constexpr long kLeastCut = 32 * 32;
constexpr double kLeastCutShare = 0.03;

struct Spot {
    long x, y;
    auto operator<=>(const Spot&) const = default;
};

// Greater than zero if `to` lies to the left of the way from `from` to `towards`, with y upwards.
long turn(Spot from, Spot towards, Spot to) {
    return (towards.x - from.x) * (to.y - from.y) - (towards.y - from.y) * (to.x - from.x);
}

// The convex hull by the monotone chain, each corner turning the same way.
std::vector<Spot> hullOf(std::vector<Spot> spots) {
    std::sort(spots.begin(), spots.end());
    spots.erase(std::unique(spots.begin(), spots.end()), spots.end());
    if (spots.size() < 3) return spots;
    std::vector<Spot> hull(2 * spots.size());
    size_t size = 0;
    const auto add = [&](Spot spot, size_t least) {
        while (size >= least && turn(hull[size - 2], hull[size - 1], spot) <= 0) --size;
        hull[size++] = spot;
    };
    for (const Spot& spot : spots) add(spot, 2);
    for (size_t i = spots.size() - 1, lower = size + 1; i-- > 0;) add(spots[i], lower);
    hull.resize(size - 1);
    return hull;
}

// The area of the width by height box on the side of the line that it does not keep.
double areaBeyond(const Line& line, int width, int height) {
    const std::array<std::pair<double, double>, 4> box = {
        std::pair{0.0, 0.0}, {1.0 * width, 0.0}, {1.0 * width, 1.0 * height}, {0.0, 1.0 * height}};
    const auto distance = [&](std::pair<double, double> p) { return line.c - line.a * p.first - line.b * p.second; };
    std::vector<std::pair<double, double>> beyond;
    for (size_t i = 0; i < box.size(); ++i) {
        const auto &from = box[i], &to = box[(i + 1) % box.size()];
        const double before = distance(from), after = distance(to);
        if (before > 0) beyond.push_back(from);
        if ((before > 0) != (after > 0)) {
            const double share = before / (before - after);
            beyond.emplace_back(from.first + (to.first - from.first) * share,
                                from.second + (to.second - from.second) * share);
        }
    }
    double twice = 0;
    for (size_t i = 0; i < beyond.size(); ++i) {
        const auto &p = beyond[i], &q = beyond[(i + 1) % beyond.size()];
        twice += p.first * q.second - q.first * p.second;
    }
    return std::abs(twice) / 2;
}

// For each corner, the line along an edge of the hull of the ink that leaves out the most of the picture with that
// corner. Each pixel of ink is grown by one around, which is further than filtering reads.
std::vector<Line> cornerCuts(const Pixels& pixels) {
    std::vector<Spot> spots;
    for (int y = 0; y < pixels.height; ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.at(x, y) >> 24 != 0) {
                if (left < 0) left = x;
                right = x;
            }
        if (left < 0) continue;
        for (const long x : {left - 1L, right + 2L})
            for (const long row : {y - 1L, y + 2L}) spots.push_back({x, row});
    }
    const std::vector<Spot> hull = hullOf(std::move(spots));
    if (hull.size() < 3) return {};
    const long all = 1L * pixels.width * pixels.height;
    std::vector<Line> cuts;
    for (const auto& [x, y] : {Spot{0, 0}, {pixels.width, 0}, {pixels.width, pixels.height}, {0, pixels.height}}) {
        Line best;
        double bestArea = 0;
        for (size_t i = 0; i < hull.size(); ++i) {
            const Spot &from = hull[i], &to = hull[(i + 1) % hull.size()];
            const Line line{from.y - to.y, to.x - from.x, (from.y - to.y) * from.x + (to.x - from.x) * from.y};
            if (line.a * x + line.b * y >= line.c) continue;
            if (const double area = areaBeyond(line, pixels.width, pixels.height); area > bestArea)
                best = line, bestArea = area;
        }
        if (bestArea >= std::max(1.0 * kLeastCut, kLeastCutShare * all) && std::ranges::find(cuts, best) == cuts.end())
            cuts.push_back(best);
    }
    return cuts;
}

// The colour of the top left corner, if at least this share of the picture, and this many pixels, lie around the
// box of the pixels of any other colour.
constexpr double kLeastFilledShare = 0.25;
constexpr int kLeastFilledPixels = 96 * 96;

void findFill(Picture& picture) {
    const Pixels& pixels = picture.pixels;
    const uint32_t corner = pixels.at(0, 0);
    if (corner >> 24 == 0) return;
    const Area detail = boxOfOthers(pixels, corner);
    const int all = pixels.width * pixels.height, filled = all - detail.width * detail.height;
    if (filled < kLeastFilledPixels || filled < kLeastFilledShare * all) return;
    picture.fill = corner;
    picture.detail = detail;
}

}  // namespace

void Pixels::save(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surfaceOver(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Fault(file.string() + ": cannot be written");
}

void Picture::render() {
    const double width = std::round(logicalWidth * density), height = std::round(logicalHeight * density);
    if (!(width >= 1 && height >= 1 && width <= 2 * kLargestSide && height <= 2 * kLargestSide))
        throw Fault(source + ": \"" + name + "\" is empty or too large");
    fullWidth = static_cast<int>(width), fullHeight = static_cast<int>(height);
    Pixels full(fullWidth, fullHeight);
    paint(*this, full);
    trimmed = inkedArea(full);
    pixels = Pixels(trimmed.width, trimmed.height);
    for (int y = 0; y < trimmed.height; ++y)
        std::copy_n(&full.at(trimmed.x, trimmed.y + y), trimmed.width, &pixels.at(0, y));
    solid = solidParts(pixels);
    const std::vector<bool> isClear = holdsWhenFiltered(pixels, [](uint32_t alpha) { return alpha == 0; });
    if (const Area hole = largestRectangle(pixels.width, pixels.height, isClear);
        hole.width * hole.height >= kLeastSolidPart)
        clear = hole;
    corners = cornerCuts(pixels);
    findFill(*this);
}

Pixels Picture::untrimmed() const {
    Pixels full(fullWidth, fullHeight);
    for (int y = 0; y < trimmed.height; ++y)
        for (int x = 0; x < trimmed.width; ++x) full.at(trimmed.x + x, trimmed.y + y) = pixels.at(x, y);
    return full;
}

void renderAll(std::vector<Picture>& pictures) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < pictures.size(); i = next++) pictures[i].render();
        });
    for (auto& worker : workers) worker.get();
}

}  // namespace baker
