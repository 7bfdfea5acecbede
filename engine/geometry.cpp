/*
 * Computes overlaps of rectangles, and builds, chains and inverts affine maps.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

double Vec2::length() const { return std::hypot(x, y); }

Rect Rect::overlap(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double bottom = std::max(y, other.y);
    // For spans 0 to 10 and 20 to 30 the difference is -10, which is held to 0.
    return {left, bottom, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(top(), other.top()) - bottom)};
}

Transform Transform::of(Vec2 offset, double degrees, Scale scale) {
    const double cos = std::cos(radians(degrees));
    const double sin = std::sin(radians(degrees));
    // y points up, so 90 degrees clockwise takes the x axis to (0, -1).
    return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, offset};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so they go through a copy without the offset; the inner offset is a
    // point and takes the whole map.
    const Transform turn{xAxis, yAxis};
    return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.offset)};
}

Rect Transform::hull(const Rect& rect) const {
    const Vec2 corner = (*this)(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0) + std::min(up.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(up.y, 0.0), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Vec2 Transform::undo(Vec2 p) const {
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A scale of 0 leads here. NAN fails the comparisons in Rect::contains, so no rectangle claims
    // the point.
    if (determinant == 0) return {NAN, NAN};
    const Vec2 d = p - offset;
    return {(d.x * yAxis.y - d.y * yAxis.x) / determinant, (d.y * xAxis.x - d.x * xAxis.y) / determinant};
}

}  // namespace engine
