/*
 * Stores each point's distance from the first along the line, then finds a share of the length by
 * binary search and interpolates within that segment.
 */
#include "platform/motion/Polyline.h"

namespace platform {

Polyline::Polyline(std::vector<Point> points) : points_(std::move(points)), distances_{0} {
    if (points_.empty()) points_.emplace_back();
    for (size_t i = 1; i < points_.size(); ++i) {
        const Point segment = points_[i] - points_[i - 1];
        distances_.push_back(distances_.back() + std::hypot(segment.x, segment.y));
    }
}

Point Polyline::at(double share) const {
    const double distance = std::clamp(share, 0.0, 1.0) * distances_.back();
    // The first distance strictly greater is taken, so repeated points are skipped and the divisor
    // below is never zero.
    const size_t next = std::upper_bound(distances_.begin(), distances_.end(), distance) - distances_.begin();
    if (next == points_.size()) return points_.back();
    const double along = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return points_[next - 1] + (points_[next] - points_[next - 1]) * along;
}

}  // namespace platform
