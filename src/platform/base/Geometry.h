// Points, rectangles and affine transforms, with y pointing down.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

// Compared exactly, without tolerance, so two points that differ by a rounding error are
// different.
struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

// Covers its left and top edges but not its right and bottom ones. A width or height of zero or
// less, or a NaN, makes it empty.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    // Edges in the wrong order give a negative size rather than an error, which is how
    // `intersection` reports that nothing is shared.
    static Rect between(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    double area() const { return isEmpty() ? 0 : width * height; }
    // With the far edges left out, a point on the border of two adjoining rectangles belongs to
    // just one of them.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Whether the two share an area greater than zero.
    bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
    // For rectangles that lie apart the result has a negative side: x from 0 to 10 against x from
    // 20 to 30 gives x 20 and width -10, which `isEmpty` catches.
    Rect intersection(const Rect& other) const {
        return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                       std::min(bottom(), other.bottom()));
    }
    // An empty rectangle still counts by its corners: the default one united with {50, 50, 10, 10}
    // gives {0, 0, 60, 60}. Where that is not wanted, test `isEmpty` first.
    Rect united(const Rect& other) const {
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    // The whole pixels that the rectangle reaches into.
    Rect wholePixels() const { return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom())); }
    bool operator==(const Rect&) const = default;
};

// Maps x to a * x + c * y + tx and y to b * x + d * y + ty; the default changes nothing.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The transform that applies `inner` first.
    Matrix operator*(const Matrix& inner) const {
        // The inner offset is itself a point that the outer transform moves, while the other four
        // numbers multiply as plain 2 by 2 matrices.
        const Point origin = *this * Point{inner.tx, inner.ty};
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    // The upright rectangle around the transformed one.
    Rect operator*(const Rect& r) const {
        const Point corner = *this * Point{r.x, r.y};
        // The two sides as vectors from the moved corner; a negative component pulls the left or
        // top edge back. Mirrored by a = -1, {0, 0, 10, 5} becomes {-10, 0, 10, 5}. The sizes come
        // out positive even for a negative width, so emptiness has to be tested before the
        // transform.
        const Point across{a * r.width, b * r.width}, down{c * r.height, d * r.height};
        return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
                std::abs(across.y) + std::abs(down.y)};
    }
    // Nothing for a transform that flattens.
    std::optional<Matrix> inverted() const {
        const double det = a * d - b * c;
        // Turns away zero, but also NaN, infinity and values so small that dividing by them would
        // lose precision.
        if (!std::isnormal(det)) return {};
        // The offset is undone after the scale: for a scale of 2 and tx = 10 the new tx is -20 / 4
        // = -5, so 30 goes back to 30 / 2 - 5 = 10.
        return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    bool isUpright() const { return b == 0 && c == 0; }
    // The longer of the images of a unit step along x and along y, so turning does not matter: a =
    // 0, b = 2, c = -2, d = 0 gives 2.
    double largestScale() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }
    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
