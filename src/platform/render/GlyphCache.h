// One sheet of rasterised glyphs, each kept at the pixel size at which it was asked for.
#pragma once

#include <map>
#include <tuple>

#include "platform/display/Font.h"
#include "platform/display/Texture.h"

namespace platform {

class GlyphCache {
public:
    struct Glyph {
        Rect region;  // on the sheet
        Rect box;     // in pixels from the pen
    };
    // New pixels for the renderer to copy onto the sheet.
    struct Patch {
        int x, y;
        Pixels pixels;
    };

    GlyphCache();

    // An empty glyph when the sheet is full; the frame should then be built again after `clear`.
    const Glyph& glyph(Font& font, char32_t character, int pixelSize);
    bool isFull() const { return isFull_; }
    void clear();
    // How often the sheet was cleared.
    int clears() const { return clears_; }

    const std::shared_ptr<Bitmap> sheet;
    std::vector<Patch> patches;

private:
    Glyph add(const Font::Raster& raster);

    std::map<std::tuple<Font*, int, char32_t>, Glyph> glyphs_;
    int penX_ = 0, shelfTop_ = 0, shelfBottom_ = 0;
    bool isFull_ = false;
    int clears_ = 0;
};

}  // namespace platform
