// Pixels, and the named rectangles of them that images show.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

class Bitmap;

// Rows from the top, four bytes a pixel: red, green, blue and alpha, premultiplied.
struct Pixels {
    // Throws a Fatal that names the source.
    static Pixels decodePng(std::string_view bytes, const std::string& source);
    // Reads the file as it decodes it, so that its compressed bytes are never held whole.
    static Pixels decodePngFile(const std::string& file);
    void savePng(const std::string& file) const;
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// The parts of a picture known to be opaque, which share no pixel, largest first; the room after the last is empty.
struct SolidParts {
    static constexpr size_t kMost = 4;

    SolidParts() = default;
    // A rectangle known to be opaque throughout is the one part.
    SolidParts(const Rect& whole) : parts{whole} {}
    // What of them lies within `rect`.
    SolidParts within(const Rect& rect) const {
        SolidParts kept;
        for (size_t i = 0; i < kMost; ++i) kept.parts[i] = parts[i].intersection(rect);
        return kept;
    }
    bool operator==(const SolidParts&) const = default;

    std::array<Rect, kMost> parts;
};

// Lines across a picture's corners beyond which it is transparent, even where filtering reads it. Each keeps the side
// on which `a * x + b * y >= c`, with x and y in the bitmap's pixels; a line of zeros keeps all.
struct CornerCuts {
    struct Line {
        double a = 0, b = 0, c = 0;
        bool operator==(const Line&) const = default;
    };
    static constexpr size_t kMost = 4;
    bool operator==(const CornerCuts&) const = default;

    std::array<Line, kMost> lines;
};

// A default texture has no size and draws nothing. All but `region` is in logical units, whatever the density.
struct Texture {
    // A picture that is one colour all around a box, which is all that needs its pixels.
    struct Fill {
        uint32_t rgb = 0;  // not premultiplied
        double alpha = 1;
        Rect detail;        // where the rest lies, in the picture's units; may be empty
        Rect detailRegion;  // the same, in the bitmap's pixels
    };

    std::shared_ptr<Bitmap> bitmap;
    Rect region;  // in the bitmap's pixels
    double width = 0, height = 0;
    Rect ink;  // where the region lies; around it the picture is transparent
    SolidParts solid;
    std::string name;
    std::optional<Fill> fill;
    CornerCuts corners;
    Rect clear;  // transparent throughout, even to filtering, such as a frame's inside; may be empty
};

enum class Blend { Normal, Erase };

class Bitmap {
public:
    // A picture drawn into the bitmap, which waits here until the renderer carries it out.
    struct Stroke {
        Texture texture;
        Matrix matrix;
        Blend blend;
    };

    // Without a decoder the bitmap starts out transparent and can be drawn into.
    Bitmap(int width, int height, std::function<Pixels()> decoder = {})
        : width(width), height(height), decoder_(std::move(decoder)) {}

    bool isCanvas() const { return !decoder_; }
    // Decodes unless the pixels are at hand.
    const Pixels& pixels();
    // For the renderer, which keeps the only copy from then on.
    Pixels takePixels();

    const int width, height;
    std::vector<Stroke> strokes;

private:
    std::function<Pixels()> decoder_;
    Pixels pixels_;
};

// A copy of a texture's alpha channel, for hit tests.
class AlphaMap {
public:
    explicit AlphaMap(const Texture& texture);
    // 0 to 255, at a point in logical units.
    int at(Point point) const;

private:
    Rect ink_;
    int width_, height_;
    std::vector<uint8_t> alphas_;
};

}  // namespace platform
