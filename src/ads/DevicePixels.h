#pragma once

#include "ads/AdContext.h"

namespace sorabi {
class Device;
}

/// From design units to the device pixels in which native views are placed. On the desktop those views are
/// drawn by the game itself, which scales them with its window, so nothing is converted there.
namespace sorabi::DevicePixels {

/// The rectangle advertisement's centre, in whole pixels.
Point mrecCentre(Point centre, const Device& device, const AdScreen& screen);

/// A web view's area. `display` is the visible area in design units.
Rect webArea(const Rect& area, const Device& device, const AdScreen& screen, Size display);

} // namespace sorabi::DevicePixels
