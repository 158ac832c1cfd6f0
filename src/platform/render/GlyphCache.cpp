/*
 * Packs rasterised glyphs onto one square sheet in shelves, each filled from left to right, the
 * next starting below the tallest glyph so far. New pixels wait as patches, and only glyphs that
 * the map lacks are rasterised.
 */
#include "platform/render/GlyphCache.h"

namespace platform {
namespace {

constexpr int kSide = 1536;
// Clear pixels around each glyph: one is drawn, for a smooth edge, and one keeps the neighbours out.
constexpr int kMargin = 2;

}  // namespace

GlyphCache::GlyphCache() : sheet(std::make_shared<Bitmap>(kSide, kSide)) {}

const GlyphCache::Glyph& GlyphCache::glyph(Font& font, char32_t character, int pixelSize) {
    const auto [entry, isNew] = glyphs_.try_emplace({&font, pixelSize, character});
    // An empty result is kept as well, from a raster without coverage or from a full sheet, so it
    // is not tried again before `clear`.
    if (isNew) entry->second = add(font.rasterise(character, pixelSize));
    return entry->second;
}

GlyphCache::Glyph GlyphCache::add(const Font::Raster& raster) {
    if (raster.coverage.empty()) return {};
    const int width = raster.width + 2 * kMargin, height = raster.height + 2 * kMargin;
    // With the pen at 1530, a cell 14 wide would end at 1544, past 1536, so it opens the next
    // shelf.
    if (penX_ + width > kSide) penX_ = 0, shelfTop_ = shelfBottom_;
    isFull_ = isFull_ || shelfTop_ + height > kSide;
    if (isFull_) return {};

    Pixels pixels{width, height, std::vector<uint8_t>(4UL * width * height)};
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x)
            std::fill_n(&pixels.rgba[((y + kMargin) * width + x + kMargin) * 4UL], 4,
                        raster.coverage[y * raster.width + x]);
    patches.push_back({penX_, shelfTop_, std::move(pixels)});

    const auto around = [&](double x, double y) {
        return Rect{x, y, 1.0 * raster.width, 1.0 * raster.height}.grown(1);
    };
    // Both take in one clear pixel on each side, so sheet and box match in size.
    const Glyph glyph{around(penX_ + kMargin, shelfTop_ + kMargin), around(raster.left, raster.top)};
    penX_ += width;
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + height);
    return glyph;
}

void GlyphCache::clear() {
    glyphs_.clear();
    patches.clear();
    penX_ = shelfTop_ = shelfBottom_ = 0;
    isFull_ = false;
    ++clears_;
}

}  // namespace platform
