/*
 * Finds a place for each picture on one sheet and copies the pixels there. Equal pictures are
 * first reduced to one rectangle, then the packing is tried at a series of widths and the result
 * of least area wins. Indices tie the steps together: rectOf leads from a picture to its
 * rectangle.
 */
#include "Packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace baker {
namespace {

// Each picture's edge is repeated around it, so that filtering never reaches a neighbour.
constexpr int kBorder = 1;
// Widths 32, 64 and so on up to 4096 make 128 attempts.
constexpr int kWidthStep = 32;

// Starts at 1 by 1, so that no pictures still give a valid sheet.
struct Layout {
    std::vector<stbrp_rect> rects;
    int width = 1, height = 1;
};

// Each attempt gets its own copy of the rectangles, as stb writes positions into them; it hands
// them back in their original order. As many nodes as the width lets it place at single-pixel
// steps.
std::optional<Layout> layOut(std::vector<stbrp_rect> rects, int width) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kLargestSide, nodes.data(), width);
    if (!rects.empty() && !stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return {};
    Layout layout{std::move(rects)};
    for (const stbrp_rect& rect : layout.rects) {
        layout.width = std::max(layout.width, rect.x + rect.w);
        layout.height = std::max(layout.height, rect.y + rect.h);
    }
    return layout;
}

// `place` excludes the border. For a width of 3, x runs from -1 to 3 and reads columns 0, 0, 1, 2,
// 2.
void stamp(Pixels& sheet, const Pixels& picture, const Area& place) {
    for (int y = -kBorder; y < picture.height + kBorder; ++y)
        for (int x = -kBorder; x < picture.width + kBorder; ++x)
            sheet.at(place.x + x, place.y + y) =
                picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
}

}  // namespace

std::optional<Sheet> pack(const std::vector<Picture>& pictures) {
    std::vector<stbrp_rect> rects;
    std::vector<size_t> rectOf;
    for (const Picture& picture : pictures) {
        const auto twin = std::find_if(rects.begin(), rects.end(), [&](const stbrp_rect& rect) {
            return pictures[rect.id].pixels == picture.pixels;
        });
        // The id is the picture's index, not the rectangle's: for pictures A, A, B, rectOf is 0,
        // 0, 1 while the ids are 0 and 2.
        const int id = static_cast<int>(rectOf.size());
        rectOf.push_back(twin - rects.begin());
        if (twin == rects.end())
            rects.push_back({id, picture.pixels.width + 2 * kBorder, picture.pixels.height + 2 * kBorder});
    }

    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
        std::optional<Layout> layout = layOut(rects, width);
        // On equal area the narrower attempt stays.
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) best = std::move(layout);
    }
    if (!best) return {};

    Sheet sheet{Pixels(best->width, best->height)};
    for (size_t i = 0; i < pictures.size(); ++i) {
        const stbrp_rect& rect = best->rects[rectOf[i]];
        sheet.places.push_back({rect.x + kBorder, rect.y + kBorder, rect.w - 2 * kBorder, rect.h - 2 * kBorder});
        stamp(sheet.pixels, pictures[i].pixels, sheet.places.back());
    }
    return sheet;
}

}  // namespace baker
