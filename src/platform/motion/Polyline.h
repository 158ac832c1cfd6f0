// A line through points, measured along its length.
#pragma once

#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

class Polyline {
public:
    explicit Polyline(std::vector<Point> points);
    // The point at that share (0 to 1) of the whole length.
    Point at(double share) const;

private:
    std::vector<Point> points_;
    std::vector<double> distances_;  // of each point from the first
};

}  // namespace platform
