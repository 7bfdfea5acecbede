#pragma once

#include <concepts>
#include <cstdint>

namespace engine {

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

/// A point or an offset; y points up.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(x), y(y) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    double length() const;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// A single number scales both ways; a negative one mirrors.
struct Scale {
    double x = 1;
    double y = 1;

    constexpr Scale(double both = 1) : x(both), y(both) {}
    constexpr Scale(double x, double y) : x(x), y(y) {}
    constexpr bool operator==(const Scale&) const = default;
};

/// An upright rectangle from its lower left corner. Its edges belong to it, so one of no size is a point.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(double x, double y, double width, double height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vec2 origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    /// The point at these shares of the width and the height.
    constexpr Vec2 at(Vec2 share) const { return {x + width * share.x, y + height * share.y}; }

    constexpr bool contains(Vec2 p) const { return x <= p.x && p.x <= right() && y <= p.y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// What both cover; of no width or height if they do not meet.
    Rect overlap(const Rect& other) const;
};

/// An affine map: p becomes xAxis * p.x + yAxis * p.y + offset.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset{};

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Transform of(Vec2 offset, double degrees = 0, Scale scale = 1);

    constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + offset; }
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    constexpr bool operator==(const Transform&) const = default;
    /// The upright hull of a mapped rectangle.
    Rect hull(const Rect& rect) const;
    /// The point that maps to `p`. If the map has no inverse, a point that no rectangle contains.
    Vec2 undo(Vec2 p) const;
};

struct Colour {
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;

    constexpr bool operator==(const Colour&) const = default;
};

/// What everything is laid out on. It is stretched to fill the window.
constexpr Size stageSize{1136, 640};
constexpr Rect stageRect{{}, stageSize};
constexpr Vec2 stageCentre = stageSize.centre();
/// A picture of this size is a backdrop: it is shown centred on the stage at scale 1, and covers any window
/// from 4:3 to 21:9. Only what the actual window can show of it is kept in memory.
constexpr Size backdropSize{1536, 1064};

constexpr double radians(double degrees) { return degrees * 0.017453292519943295; }

}  // namespace engine
