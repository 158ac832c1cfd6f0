// Draws the display list with OpenGL ES 2, on the context that is current.
#pragma once

#include "platform/display/Stage.h"
#include "platform/render/Flattener.h"

namespace platform {

class Gpu;

class Renderer {
public:
    Renderer();
    ~Renderer();

    // Draws into the window, unless the frame would look like the last one. True if it drew.
    bool draw(const Stage& stage);
    // The window's content was lost, so the next frame is drawn in any case.
    void invalidate();
    // The frame as pixels, whatever the window's size.
    Pixels capture(const Stage& stage);

    // Of the last frame.
    size_t drawCalls() const { return shown_.batches.size(); }
    // The frame's triangles: all the work of a frame that is not OpenGL's.
    Mesh build(const Stage& stage);

private:
    bool prepare(const Mesh& mesh);
    void applyStrokes(const std::shared_ptr<Bitmap>& canvas);
    void applyFilter(FilterResult& result);

    std::unique_ptr<Gpu> gpu_;
    Flattener flattener_;
    Mesh shown_;
    Lease shownStage_;
    uint64_t shownRevision_ = 0;
};

}  // namespace platform
