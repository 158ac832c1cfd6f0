// Turns quads into batched triangles, leaving out what masks cut off and what opaque pictures cover.
#pragma once

#include <array>
#include <span>

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace platform {

// Copy takes a picture's pixels as they are, untinted, which the software rasteriser does as a plain copy. Untinted is
// a picture neither tinted nor faded, which spares the software rasteriser a product at every pixel.
enum class Shader { Flat, Picture, Reduced, Halo, Blur, Copy, Untinted };

// All that the quads of one draw call have in common.
struct Material {
    Shader shader = Shader::Flat;
    std::shared_ptr<Bitmap> bitmap;
    bool isOpaque = false, erases = false;
    Point parameter;  // the halo's gain in x, or the step from one sample of the texture to the next
    // Each pixel's centre lies on a texel's, so that the nearest texel is all that filtering would give, and cheaper.
    bool isTexelForPixel = false;
    bool operator==(const Material&) const = default;
};

// A mask's rectangle, inside those of the masks around it.
struct Clip {
    Matrix fromTarget;
    Rect rect;
    std::shared_ptr<const Clip> outer;
};

struct Shape {
    Material material;
    Matrix matrix;
    Rect rect;
    Rect region;       // of the bitmap, in pixels
    SolidParts solid;  // of `rect`
    Color color = 0xFFFFFF;
    double alpha = 1;
    std::shared_ptr<const Clip> clip;
    CornerCuts corners;
    Rect clear;  // of `rect`, where the picture is transparent even to filtering
};

class Mesh {
public:
    struct Vertex {
        float x, y, u, v;
        std::array<uint8_t, 4> color;
        bool operator==(const Vertex&) const = default;
    };
    struct Batch {
        Material material;
        size_t first, count;
        bool operator==(const Batch&) const = default;
    };

    Mesh() = default;
    // The shapes come bottom first, in the pixels of a target of that size.
    Mesh(std::span<const Shape> shapes, int width, int height);
    // The same triangles in the same calls: what shows is the same.
    bool operator==(const Mesh& other) const {
        return width == other.width && height == other.height && vertices == other.vertices && batches == other.batches;
    }
    // The triangles that may touch one of the regions, in their batches: drawing fewer of them takes fewer calls.
    Mesh within(std::span<const Rect> regions) const;
    // True if opaque pictures paint every pixel of the rectangle, so that what it held before never shows.
    bool paintsOver(const Rect& rect) const;

    int width = 0, height = 0;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    // For each shape, in the order given, the whole pixels in which some of it may show: empty where what lies above
    // covers it all. Not kept by `within`.
    std::vector<Rect> seen;
    // Whole pixels that an opaque picture paints over, itself or through those that cover it in turn.
    std::vector<Rect> covers;
};

}  // namespace platform
