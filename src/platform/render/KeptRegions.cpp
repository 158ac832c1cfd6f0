/*
 * Looks up the kept pixels of a region by a hash of the region and the triangles that reach it,
 * and rations the bytes they take. After a miss in `find`, `admits` makes room, which `keep` then
 * takes up without checking the budget itself. Both maps are dated by the same frame counter.
 */
#include "platform/render/KeptRegions.h"

#include <cstring>

namespace platform {
namespace {

// FNV-1a, over the bytes of plain values.
class Hash {
public:
    template <class Value>
    void add(const Value& value) {
        // Padding in a value would be hashed too, and could give equal content different keys.
        unsigned char bytes[sizeof(Value)];
        std::memcpy(bytes, &value, sizeof(Value));
        for (const unsigned char byte : bytes) value_ = (value_ ^ byte) * 1099511628211ULL;
    }
    size_t value() const { return value_; }

private:
    size_t value_ = 14695981039346656037ULL;
};

}  // namespace

size_t KeptRegions::keyOf(const Rect& region, const Mesh& content) {
    Hash hash;
    hash.add(region);
    for (const Mesh::Vertex& vertex : content.vertices) hash.add(vertex);
    for (const Mesh::Batch& batch : content.batches) {
        hash.add(batch.material.bitmap.get());
        hash.add(batch.material.shader);
        hash.add(batch.count);
    }
    return hash.value();
}

const KeptRegions::Kept* KeptRegions::find(size_t key, const Rect& region, const Mesh& content) {
    // Different contents may share a key, so only a full comparison makes a hit.
    for (auto [kept, end] = kept_.equal_range(key); kept != end; ++kept)
        if (kept->second.region == region && kept->second.content == content) {
            kept->second.lastShown = frame_;
            return &kept->second;
        }
    return nullptr;
}

bool KeptRegions::admits(size_t key, const Rect& region) {
    const auto [seen, isNew] = seen_.try_emplace(key, frame_);
    const uint64_t before = std::exchange(seen->second, frame_);
    // A key first seen in frame 10 passes in frame 210, but in 211 it counts as new again.
    if (isNew || frame_ - before > kStaleFrames) {
        if (seen_.size() > kMostSeen)
            std::erase_if(seen_, [&](const auto& entry) { return frame_ - entry.second > kStaleFrames; });
        // With too few stale entries to drop, all are forgotten, this key included.
        if (seen_.size() > kMostSeen) seen_.clear();
        return false;
    }
    const double bytes = bytesOf(region);
    while (bytes_ + bytes > budget_) {
        auto oldest = kept_.end();
        // Regions shown within the last 200 frames are never dropped; the newcomer is refused
        // instead.
        for (auto kept = kept_.begin(); kept != kept_.end(); ++kept)
            if (frame_ - kept->second.lastShown > kStaleFrames &&
                (oldest == kept_.end() || kept->second.lastShown < oldest->second.lastShown))
                oldest = kept;
        if (oldest == kept_.end()) return false;
        bytes_ -= bytesOf(oldest->second.region);
        kept_.erase(oldest);
    }
    return true;
}

void KeptRegions::keep(size_t key, Kept kept) {
    bytes_ += bytesOf(kept.region);
    kept.lastShown = frame_;
    kept_.emplace(key, std::move(kept));
}

void KeptRegions::clear() {
    kept_.clear();
    seen_.clear();
    bytes_ = 0;
}

}  // namespace platform
