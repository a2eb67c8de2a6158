/*
 * Does the arithmetic for rectangles and for the matrices that place things on screen. Rect and
 * PixelRect share two templates, so both treat empty rectangles alike. Matrices combine with
 * operator*, and inverted() leads back from the outer coordinates to the inner ones.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorabi {
namespace {

template <class R>
R unite(const R& first, const R& second)
{
    // An empty rectangle adds nothing, wherever it lies; otherwise its position would stretch the
    // result.
    if (first.empty() || second.empty())
        return first.empty() ? second : first;
    const auto left = std::min(first.x, second.x);
    const auto top = std::min(first.y, second.y);
    return {left, top, std::max(first.right(), second.right()) - left,
            std::max(first.bottom(), second.bottom()) - top};
}

template <class R>
R intersect(const R& first, const R& second)
{
    const auto left = std::max(first.x, second.x);
    const auto top = std::max(first.y, second.y);
    // For spans 0 to 10 and 20 to 30 the width comes out as 10 - 20 = -10. An empty outcome is
    // replaced by R{}, so no odd position or negative size gets out.
    const R common{left, top, std::min(first.right(), second.right()) - left,
                   std::min(first.bottom(), second.bottom()) - top};
    return common.empty() ? R{} : common;
}

} // namespace

bool Rect::contains(Point point) const
{
    // The right and bottom edges do not belong to it, so of two rectangles side by side only one
    // contains a point on their shared edge.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::united(const Rect& other) const
{
    return unite(*this, other);
}
Rect Rect::intersected(const Rect& other) const
{
    return intersect(*this, other);
}
PixelRect PixelRect::united(const PixelRect& other) const
{
    return unite(*this, other);
}
PixelRect PixelRect::intersected(const PixelRect& other) const
{
    return intersect(*this, other);
}

// Gives the smallest whole-pixel rectangle that covers the area: a span from 0.3 to 10.3 becomes 0
// to 11. With the slack, an edge at 2.9999999 counts as 3.
PixelRect PixelRect::around(const Rect& rect)
{
    if (rect.empty())
        return {};
    constexpr double reach = 1 << 28; // far off any screen, and still safe to add up
    constexpr double slack = 1e-6;    // so that rounding noise does not add a row of pixels
    // Clamped before the cast, because converting a double that does not fit into an int is
    // undefined.
    const auto whole = [&](double value) { return static_cast<int>(std::clamp(value, -reach, reach)); };
    const int left = whole(std::floor(rect.x + slack));
    const int top = whole(std::floor(rect.y + slack));
    return {left, top, whole(std::ceil(rect.right() - slack)) - left,
            whole(std::ceil(rect.bottom() - slack)) - top};
}

// Scales first, then turns, then moves. With scaleX 2 and 90 degrees, the point (1, 0) lands at
// (0, 2) from the position.
Matrix Matrix::placement(Point position, double scaleX, double scaleY, double degrees)
{
    if (degrees == 0)
        return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double cos = std::cos(degrees * std::numbers::pi / 180);
    const double sin = std::sin(degrees * std::numbers::pi / 180);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

// Gives the upright box around the transformed rectangle: 10 by 4 turned by 90 degrees becomes 4
// by 10. The absolute values keep the size positive under a mirroring scale.
Rect Matrix::apply(const Rect& rect) const
{
    if (rect.empty())
        return {};
    const Point middle = apply(rect.centre());
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverted() const
{
    const double det = a * d - b * c;
    // A scale of 0 flattens everything onto a line or a point, and there is no way back from that.
    // Callers must handle the empty answer.
    if (std::abs(det) < 1e-12)
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// The inner matrix acts first, so order matters. Doubling as outer with a move by 5 as inner moves
// by 10; the other way round it moves by 5.
Matrix operator*(const Matrix& outer, const Matrix& inner)
{
    const Point origin = outer.apply(inner.origin());
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

} // namespace sorabi
