// Places of the window as they were drawn, kept as pixels. Idle motion comes round to the frames it showed before, and
// a place that is to show again what it showed then is copied rather than drawn.
#pragma once

#include <unordered_map>

#include "platform/render/Mesh.h"

namespace platform {

class KeptRegions {
public:
    struct Kept {
        Rect region;
        Mesh content;  // the triangles that reach the region, which its pixels owe everything to
        std::shared_ptr<Bitmap> pixels;
        bool isUpsideDown;  // bottom row first, as the window's rows are
        uint64_t lastShown = 0;
    };

    // At most so many bytes of pixels, four a pixel.
    explicit KeptRegions(double bytes) : budget_(bytes) {}

    static size_t keyOf(const Rect& region, const Mesh& content);
    // Counts frames, by which the regions that have not shown for a while are told.
    void nextFrame() { ++frame_; }
    // What the region looked like when the same triangles reached it, if that was kept.
    const Kept* find(size_t key, const Rect& region, const Mesh& content);
    // Whether a region about to be drawn is worth keeping: only one that comes round again is, and only while there is
    // room, which the regions that have not shown for long make. So a motion that never repeats costs no copies.
    bool admits(size_t key, const Rect& region);
    void keep(size_t key, Kept kept);
    // The pictures that the regions showed may have changed.
    void clear();
    double bytes() const { return bytes_; }

private:
    // A region not shown for so many frames makes room for others.
    static constexpr uint64_t kStaleFrames = 200;
    // Of regions seen once, so many are remembered.
    static constexpr size_t kMostSeen = 4096;

    static double bytesOf(const Rect& region) { return 4 * region.area(); }

    const double budget_;
    double bytes_ = 0;
    uint64_t frame_ = 0;
    std::unordered_multimap<size_t, Kept> kept_;
    std::unordered_map<size_t, uint64_t> seen_;  // when each key last showed
};

}  // namespace platform
