// Walks the display list and lists the quads that it is made of. Filters become bitmaps with a recipe.
#pragma once

#include <unordered_map>

#include "platform/display/Painter.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/Mesh.h"

namespace platform {

// The blurred copy of a node, kept until the node's content, the blur or the scale changes.
struct FilterResult {
    Lease lease;
    uint64_t revision = 0;
    double blur = 0, scale = 0;
    bool isUsed = false, isOpaque = false;
    Rect area;  // in the node's coordinates
    std::shared_ptr<Bitmap> bitmap;

    // What the renderer has yet to draw into the bitmap and blur by `spread` (1 is the blur shader's full width).
    std::vector<Shape> pending;
    double spread = 0;
};

class Flattener : private Painter {
public:
    // Bottom first. Filter results that this frame does not use are forgotten.
    std::vector<Shape> flatten(const Node& root);
    // The result that a bitmap belongs to, if it is a filter's.
    FilterResult* resultOf(const Bitmap& bitmap);

    GlyphCache glyphs;

private:
    struct State {
        Matrix matrix;
        double alpha = 1;
        std::shared_ptr<const Clip> clip;
    };

    void fill(const Rect& rect, Color color) override;
    void picture(const Texture& texture) override;
    // The part of the picture that lies in `rect`, of which `region` holds the pixels.
    void picture(const Texture& texture, const Rect& rect, const Rect& region);
    void text(const TextLayout& layout, Color color) override;
    void child(const Node& node) override;

    Shape& emit(Material material, const Rect& rect, const Rect& region = {});
    bool applyMask(const Node& node);
    void paintFiltered(const Node& node, const Filter& filter);
    bool paintHalosOfParts(const Node& node, const Filter& filter, double deviation);
    void emitHalo(const FilterResult& result, const Filter& filter, const Rect& rect);
    // The node's result, made anew if it is out of date. A scale or blur within `tolerance` of the kept one's will do.
    FilterResult& keep(FilterResult& result, const Node& node, const Filter& filter, double deviation,
                       double largestScale, double tolerance);
    void refresh(FilterResult& result, const Node& node, const Filter& filter, double scale);
    // Room is made for `expected` shapes, which saves growing the list of a whole frame as it fills.
    std::vector<Shape> shapesOf(const Node& node, const Matrix& matrix, size_t expected = 0);

    State state_;
    std::vector<Shape> shapes_;
    size_t lastCount_ = 0;  // of the last frame
    std::unordered_map<const Node*, FilterResult> results_, partHalos_;
};

}  // namespace platform
