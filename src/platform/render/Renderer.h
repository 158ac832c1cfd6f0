// Draws the display list with OpenGL ES 2, on the context that is current.
#pragma once

#include <unordered_set>

#include "platform/display/Stage.h"
#include "platform/render/Flattener.h"
#include "platform/render/KeptPictures.h"
#include "platform/render/KeptRegions.h"

namespace platform {

class Gpu;

class Renderer {
public:
    // A window that keeps its pixels from one frame to the next is drawn into only where the frame changed. Into any
    // other the renderer draws a kept copy of the frame, which it copies whole into the window at each frame.
    explicit Renderer(bool windowKeepsPixels = false);
    ~Renderer();

    // Draws into the window, unless the frame would look like the last one. True if it drew.
    bool draw(const Stage& stage);
    // Where the last frame drew anew, in the window's pixels from its top left. These are all that the window has to
    // show anew, if it keeps its pixels.
    const std::vector<Rect>& redrawn() const { return redrawn_; }
    // The window's content was lost, so the next frame is drawn whole in any case.
    void invalidate();
    // The frame as pixels, whatever the window's size.
    Pixels capture(const Stage& stage);
    // The last frame as the window keeps it, or as the renderer keeps it for a window that does not.
    Pixels keptFrame();

    // Of the last frame.
    size_t drawCalls() const { return shown_.batches.size(); }
    // The share of the window that the last frame drew anew, from 0 to 1.
    double redrawnShare() const;
    // Of the places that the last frame drew anew, those copied from how they were kept rather than drawn.
    size_t copiedRegions() const { return copied_; }
    // How many shapes at the bottom the last frame copied from how it had drawn them before, where it drew anew.
    size_t underlaidShapes() const { return underlay_.pixels ? underlay_.shapes : 0; }
    // How many large pictures that lie still the last frame drew from their kept pixels.
    size_t keptPictures() const { return pictures_.size(); }
    // The frame's triangles: all the work of a frame that is not OpenGL's.
    Mesh build(const Stage& stage);

private:
    // The canvases whose pixels changed.
    std::unordered_set<const Bitmap*> prepare(const Mesh& mesh);
    void applyStrokes(const std::shared_ptr<Bitmap>& canvas);
    void applyFilter(FilterResult& result);
    // The shapes to draw, `shapes` themselves or, with the kept pixels of large pictures that lie still in their
    // stead, `withKept`; the pixels to keep from this frame on are drawn.
    const std::vector<Shape>& keepPictures(const std::vector<Shape>& shapes, std::vector<Shape>& withKept, int width,
                                           int height);
    // Draws a frame where it changed, over what lies beneath all that has changed of late: the shapes at the bottom
    // that `alike` counts are as the last frame had them.
    void redrawChanged(const Mesh& mesh, std::span<const Shape> shapes, size_t alike,
                       const std::shared_ptr<Bitmap>& target, std::vector<Rect>& regions, bool picturesChanged);
    // Copies the regions that are to show what was kept of them, and draws the others.
    void redrawParts(const Mesh& mesh, std::span<const Shape> shapes, const std::shared_ptr<Bitmap>& target,
                     const std::vector<Rect>& regions);
    // Draws the frame whole, keeping the pixels of its bottom shapes, whose mesh is `beneath`, on the way.
    void makeUnderlay(const Mesh& beneath, std::span<const Shape> shapes, size_t count,
                      const std::shared_ptr<Bitmap>& target);
    // The underlay as the bottom shape, opaque throughout, and the shapes above it.
    Mesh overUnderlay(std::span<const Shape> shapes, int width, int height) const;
    void forgetUnderlay();

    std::unique_ptr<Gpu> gpu_;
    Flattener flattener_;
    Mesh shown_;
    std::vector<Shape> shownShapes_;
    Lease shownStage_;
    uint64_t shownRevision_ = 0;
    const bool windowKeepsPixels_;
    std::shared_ptr<Bitmap> frame_;  // for a window that does not keep its pixels
    int glyphClears_ = 0;
    std::vector<Rect> redrawn_;
    // A cycle of the avatar's sways in the room at 1920 by 1080 takes 17 MB.
    KeptRegions kept_{24 << 20};
    KeptPictures pictures_;
    bool picturesChanged_ = false;  // since the last frame
    size_t copied_ = 0;
    // The shapes at the bottom that stay as they were while those above them change (a scene's backdrop beneath its
    // figures), drawn once and copied from then on where a frame draws anew.
    struct Underlay {
        size_t shapes = 0;
        std::shared_ptr<Bitmap> pixels;
        bool isUpsideDown = false;  // bottom row first, as the window's rows are
    };
    Underlay underlay_;
    // Since the underlay was last made or forgotten: how many shapes at the bottom every frame has kept as they were,
    // and how many windows of pixels the frames drew anew.
    size_t steadyShapes_ = SIZE_MAX;
    double windowsSince_ = 0;
};

}  // namespace platform
