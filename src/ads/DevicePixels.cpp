/*
 * Converts places in design units into device pixels by scaling them and adding the margins of a
 * centred screen. One path serves the rectangle advertisement's centre, the other a web view's
 * area. iOS and Android are worked out differently, and other devices get their input back
 * unchanged.
 */
#include "ads/DevicePixels.h"

#include "base/Device.h"

#include <cmath>

namespace sorabi::DevicePixels {
namespace {

constexpr Size design{AppState::stageWidth, AppState::stageHeight};

Point cut(Point point)
{
    return {std::trunc(point.x), std::trunc(point.y)};
}

/// Where `inner` begins when it is centred in `outer`.
Point margin(Size outer, Size inner)
{
    return {(outer.width - inner.width) / 2, (outer.height - inner.height) / 2};
}

Size scaled(Size size, double factor)
{
    return {size.width * factor, size.height * factor};
}

} // namespace

Point mrecCentre(Point centre, const Device& device, const AdScreen& screen)
{
    if (device.isIos())
        return cut(cut(centre + margin(screen.originalDisplay, design)) * screen.scale);
    if (!device.isAndroid())
        return centre;
    const Point onScreen =
        cut(cut(centre * screen.scale) + margin(screen.resolution, scaled(design, screen.scale)));
    // Moves the origin to the window: with a resolution 2000 high and a window of 1900, 50 comes
    // off y.
    return cut(onScreen - margin(screen.resolution, screen.window));
}

Rect webArea(const Rect& area, const Device& device, const AdScreen& screen, Size display)
{
    if (!device.isIos() && !device.isAndroid())
        return area;

    const Size resolution = screen.resolution;
    // A display whose width differs from the design's is scaled by height and shifted in x,
    // otherwise by width and in y. A resolution 2000 high over such a display 1000 high gives k =
    // 2.
    const bool landscape = display.width != design.width;
    const double k = landscape ? resolution.height / display.height : resolution.width / display.width;
    Rect pixels{area.x * k, area.y * k, area.width * k, area.height * k};

    Point shift;
    if (device.isAndroid()) {
        shift = margin(screen.window, scaled(design, k));
    } else {
        pixels.y += margin(resolution, scaled(display, k)).y;
        // Long screens of low density show the view one unit short of its place.
        const bool longAndCoarse = resolution.height / resolution.width > 2 && screen.dpi < 400;
        const Point exact = (margin(display, design) + (longAndCoarse ? Point{1, 1} : Point{})) * k;
        // Rounds halves upward: 2.5 becomes 3 and -2.5 becomes -2.
        shift = {std::floor(exact.x + 0.5), std::floor(exact.y + 0.5)};
    }
    if (landscape)
        pixels.x += shift.x;
    else
        pixels.y += shift.y;
    return pixels;
}

} // namespace sorabi::DevicePixels
