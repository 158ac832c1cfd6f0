/*
 * Opens embedded fonts with SDL_ttf, measures their characters and turns them into coverage
 * bitmaps. Registering only notes the bytes; find opens a face on first use and keeps it for later
 * calls. One handle serves both measuring and drawing, so advance and rasterise each set the size
 * they need first.
 */
#include "platform/display/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"

namespace platform {
namespace {

// The library measures in whole pixels, so measuring is done on very large letters.
constexpr int kMeasuringSize = 1000;

struct Face {
    std::string_view file;
    std::unique_ptr<Font> font;
};

// Built on the first call, so registration works even while other statics are being initialised.
std::map<std::string, std::array<Face, 4>>& families() {
    static std::map<std::string, std::array<Face, 4>> registered;
    return registered;
}

TTF_Font* open(std::string_view file) {
    TTF_Font* handle = nullptr;
    // SDL_ttf counts its initialisations. Each Font adds one here, and its destructor gives it
    // back after closing the handle.
    if (TTF_Init() == 0)
        handle = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, kMeasuringSize);
    if (!handle) throw Fatal(std::string("an embedded font cannot be read: ") + TTF_GetError());
    // Hinting fits outlines to the pixel grid, and the measures would then no longer scale evenly
    // to other sizes.
    TTF_SetFontHinting(handle, TTF_HINTING_NONE);
    return handle;
}

}  // namespace

void Font::registerFamily(const std::string& family, const std::array<std::string_view, 4>& files) {
    for (size_t i = 0; i < files.size(); ++i) families()[family][i].file = files[i];
}

Font& Font::find(const std::string& family, bool bold, bool italic) {
    const auto found = families().find(family);
    if (found == families().end()) throw Fatal("the font \"" + family + "\" is not registered");
    // Bold adds 2 and italic 1, so bold italic is slot 3, matching the order of registration.
    Face& face = found->second[(bold ? 2 : 0) + (italic ? 1 : 0)];
    if (!face.font) face.font = std::make_unique<Font>(face.file);
    return *face.font;
}

Font::Font(std::string_view file)
    : handle_(open(file)),
      pixelSize_(kMeasuringSize),
      ascent_(1.0 * TTF_FontAscent(handle_) / kMeasuringSize),
      lineHeight_(1.0 * TTF_FontLineSkip(handle_) / kMeasuringSize) {}

Font::~Font() {
    TTF_CloseFont(handle_);
    TTF_Quit();
}

void Font::resize(int pixelSize) {
    // Setting a size makes the library discard its cached glyphs, so an unchanged size is left
    // alone.
    if (pixelSize != pixelSize_) TTF_SetFontSize(handle_, pixelSize_ = pixelSize);
}

// Control characters, tabs and line breaks included, become spaces. Others fall back to the
// replacement character, then to a question mark.
char32_t Font::drawable(char32_t character) const {
    if (character < U' ') return U' ';
    for (char32_t candidate : {character, kReplacementCharacter})
        if (TTF_GlyphIsProvided32(handle_, candidate)) return candidate;
    return U'?';
}

double Font::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    // Each character is measured once. An advance of 556 pixels at size 1000 is kept as 0.556,
    // which makes 11.12 at size 20.
    if (isNew) {
        resize(kMeasuringSize);
        int advance = 0;
        TTF_GlyphMetrics32(handle_, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = 1.0 * advance / kMeasuringSize;
    }
    return entry->second;
}

Font::Raster Font::rasterise(char32_t character, int pixelSize) {
    resize(pixelSize);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(handle_, character, &left, &right, &bottom, &top, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Shaded(handle_, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!line) return {};

    // The library draws a whole line box, moved so that nothing sticks out to the left or above.
    const int fromX = std::max(left, 0), fromY = std::max(TTF_FontAscent(handle_) - top, 0);
    // The extents are cut to what the surface holds, so the copy below stays inside it. With left
    // 2 and right 11, 10 columns are wanted, but a surface 11 wide leaves 9.
    Raster raster{left, -top, std::min(right - left + 1, line->w - fromX), std::min(top - bottom + 1, line->h - fromY)};
    if (raster.width <= 0 || raster.height <= 0) return {};
    for (int y = 0; y < raster.height; ++y) {
        // Rows lie pitch bytes apart, which may exceed the width. White on black shading makes
        // each byte the coverage itself.
        const uint8_t* row = static_cast<const uint8_t*>(line->pixels) + (fromY + y) * line->pitch + fromX;
        raster.coverage.insert(raster.coverage.end(), row, row + raster.width);
    }
    return raster;
}

}  // namespace platform
