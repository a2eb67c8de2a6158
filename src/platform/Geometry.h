#pragma once

#include <compare>
#include <optional>

namespace sorabi {

struct Point {
    double x = 0;
    double y = 0;

    friend auto operator<=>(const Point&, const Point&) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect centred(Size size) { return {-size.width / 2, -size.height / 2, size.width, size.height}; }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const;
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The smallest rectangle of whole pixels that holds `rect`.
    static PixelRect around(const Rect& rect);

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    long area() const { return empty() ? 0 : long{width} * height; }
    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    PixelRect united(const PixelRect& other) const;
    PixelRect intersected(const PixelRect& other) const;
    /// The `index`th of `count` bands of rows that it is cut into, as even as whole rows allow.
    PixelRect band(int index, int count) const
    {
        const int top = y + height * index / count;
        return {x, top, width, y + height * (index + 1) / count - top};
    }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty). `outer * inner` applies `inner` first.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Scales, then turns clockwise, then moves.
    static Matrix placement(Point position, double scaleX, double scaleY, double degrees);

    Point origin() const { return {tx, ty}; }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding box of the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// None when the map squashes the plane flat.
    std::optional<Matrix> inverted() const;

    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace sorabi
