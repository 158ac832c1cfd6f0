// Large pictures that lie still, kept as the pixels they paint where they lie. A frame then reads each of those pixels
// once, the nearest texel, rather than filtering the picture anew, which costs a software rasteriser about a quarter
// less; the pixels are the same.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/render/Mesh.h"

namespace platform {

class KeptPictures {
public:
    // A picture whose pixels are to be kept, drawn as it lies into `pixels`, which cover the whole pixels that it
    // reaches in the target: in white and wholly opaque, unclipped, for the copy takes its tint, fade and mask. Drawn
    // as into the window if it is, bottom row first, for a pixel whose centre lies on an edge is drawn on one side of
    // the edge only, which depends on it.
    struct ToDraw {
        Shape picture;
        std::shared_ptr<Bitmap> pixels;
    };

    // At most so many bytes of pixels, four a pixel, for a target whose rows are bottom first or not.
    KeptPictures(double bytes, bool isUpsideDown) : budget_(bytes), isUpsideDown_(isUpsideDown) {}

    // What a frame draws in the place of its large pictures that have lain where they lie for a while: their kept
    // pixels, of which those to be kept from this frame on are to be drawn before the shapes are.
    struct Replacing {
        std::vector<ToDraw> toDraw;
        std::vector<std::pair<size_t, Shape>> standIns;  // a place among the shapes, and the shape to draw there
    };

    // Counts a frame of the shapes, in a target of that size. Those that the frame does not show are forgotten.
    Replacing replace(std::span<const Shape> shapes, int width, int height);
    // Where the frame drew anew, in the target's pixels from its top left, and where each of its shapes may show.
    // Drawing a picture's pixels costs several draws of it, which frames that draw little of it would take long to win
    // back, so they are drawn only once two frames have drawn most of it after it has lain still for a while: not
    // those of a backdrop that a scene at rest redraws only around its figures, whose places that come round again are
    // copied in any case, however the scene came in, nor of one that lies hidden, whose sheet may not even be loaded.
    void drew(std::span<const Rect> regions, std::span<const Rect> seen);
    bool isUpsideDown() const { return isUpsideDown_; }
    size_t size() const;

private:
    // Below this many pixels, a picture is not worth a bitmap of its own.
    static constexpr double kSmallest = 256 * 256;
    // A picture is kept only after it has lain still in so many frames in a row: one that moves every few frames
    // would cost more in drawing its pixels than it saves.
    static constexpr int kStillFrames = 8, kDrawnWhole = 2;

    struct Kept {
        Shape picture;     // as the frames show it, but for its tint, fade and mask
        Rect box;          // the whole pixels of the target that it reaches
        size_t place = 0;  // among the shapes of the last frame
        int stillFrames = 0;
        int drawnWhole = 0;  // frames that drew half of it or more, since it lay still
        std::shared_ptr<Bitmap> pixels;
        Shape standIn;  // the pixels, once drawn, but for the tint, fade and mask of the picture
        bool isShown = false;
    };

    static bool lieAlike(const Shape& a, const Shape& b);
    // What the pixels kept of the picture in `box` stand for it with: all that was known of it, where it lies.
    Shape standInFor(const Shape& picture, const Rect& box, const std::shared_ptr<Bitmap>& pixels) const;

    const double budget_;
    const bool isUpsideDown_;
    double bytes_ = 0;
    std::vector<Kept> kept_;
};

}  // namespace platform
