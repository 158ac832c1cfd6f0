// Draws the display list with OpenGL ES 2, on the context that is current.
#pragma once

#include <unordered_set>

#include "platform/display/Stage.h"
#include "platform/render/Flattener.h"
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
    // The frame's triangles: all the work of a frame that is not OpenGL's.
    Mesh build(const Stage& stage);

private:
    // The canvases whose pixels changed.
    std::unordered_set<const Bitmap*> prepare(const Mesh& mesh);
    void applyStrokes(const std::shared_ptr<Bitmap>& canvas);
    void applyFilter(FilterResult& result);
    // Copies the regions that are to show what was kept of them, and draws the others.
    void redrawParts(const Mesh& mesh, const std::shared_ptr<Bitmap>& target, const std::vector<Rect>& regions);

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
    // A cycle of the avatar's sways in the room at 1920 by 1080 takes 22 MB.
    KeptRegions kept_{24 << 20};
    bool picturesChanged_ = false;  // since the last frame
    size_t copied_ = 0;
};

}  // namespace platform
