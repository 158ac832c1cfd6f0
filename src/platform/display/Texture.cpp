/*
 * Decodes PNG pictures into premultiplied RGBA bytes, writes such bytes back to PNG, and answers
 * how opaque a picture is at a point. Both decoders only open the picture in their own way and
 * then share one path that reads and premultiplies it. A bitmap fills its pixels on first request
 * and can hand them over, while an alpha map copies what it needs once and no longer depends on
 * the bitmap.
 */
#include "platform/display/Texture.h"

#include <SDL_image.h>
#include <png.h>

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Storage.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void premultiply(std::vector<uint8_t>& rgba) {
    for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel < end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division would give 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

// Straight into the buffer that the pixels keep, a row at a time, so that no second copy of the picture is ever made.
Pixels decodeBegun(png_image& image, const std::string& source) {
    // The format must be set before the size is computed, since PNG_IMAGE_SIZE depends on it;
    // libpng converts other kinds of PNG to these four bytes.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
    if (png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        throw Fatal(source + " is not a readable picture");
    }
    premultiply(pixels.rgba);
    return pixels;
}

}  // namespace

Pixels Pixels::decodePng(std::string_view bytes, const std::string& source) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
        throw Fatal(source + " is not a readable picture");
    return decodeBegun(image, source);
}

Pixels Pixels::decodePngFile(const std::string& file) {
    // The stream has to stay open until decodeBegun returns, because libpng goes on reading from
    // it there.
    const File stream = openToRead(file);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_stdio(&image, stream.get()) == 0) throw Fatal(file + " is not a readable picture");
    return decodeBegun(image, file);
}

void Pixels::savePng(const std::string& file) const {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
    // The surface borrows the bytes without copying or freeing them, so `rgba` must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw Fatal("cannot write " + file);
}

const Pixels& Bitmap::pixels() {
    if (pixels_.rgba.empty())
        pixels_ = decoder_ ? decoder_() : Pixels{width, height, std::vector<uint8_t>(4UL * width * height)};
    return pixels_;
}

Pixels Bitmap::takePixels() {
    pixels();
    // The bitmap is left empty, so a later call of pixels() decodes again, or gives a canvas blank
    // pixels.
    return std::exchange(pixels_, {});
}

AlphaMap::AlphaMap(const Texture& texture)
    : ink_(texture.ink), width_(toInt(texture.region.width)), height_(toInt(texture.region.height)) {
    if (!texture.bitmap) return;
    const Pixels& pixels = texture.bitmap->pixels();
    alphas_.reserve(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = pixels.at(toInt(texture.region.x), toInt(texture.region.y) + y);
        // Only the fourth byte of each pixel is kept, a quarter of the region's memory.
        for (int x = 0; x < width_; ++x) alphas_.push_back(row[x * 4 + 3]);
    }
}

int AlphaMap::at(Point point) const {
    if (!ink_.contains(point)) return 0;
    // Scales from logical units to pixels: with ink from 10, 50 wide, over 100 pixels, x = 35
    // gives column 50. The minimum keeps a point on the far edge, which would give 100, in column
    // 99.
    const int x = std::min(toInt((point.x - ink_.x) * width_ / ink_.width), width_ - 1);
    const int y = std::min(toInt((point.y - ink_.y) * height_ / ink_.height), height_ - 1);
    return alphas_[static_cast<size_t>(y) * width_ + x];
}

}  // namespace platform
