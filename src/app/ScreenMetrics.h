#pragma once

#include "base/AppState.h"
#include "platform/Geometry.h"

namespace sorabi {

/// How the design area lies on this screen: the visible area widens or grows taller to the screen's shape.
struct ScreenMetrics {
    /// Draws black bars beyond the capped height of a very tall screen.
    static constexpr bool USE_FILL_BLACK = false;

    /// The window and the screen are in device pixels.
    static ScreenMetrics measure(Size window, Size resolution, bool fillBlack = USE_FILL_BLACK);
    /// The desktop shows the design area alone, whatever the size of its window.
    static ScreenMetrics desktop() { return {}; }

    Size window{AppState::stageWidth, AppState::stageHeight};
    Size screenResolution = window;
    /// The visible area in design units, before its height is capped.
    Size originalDisplay = window;
    int displayWidth = AppState::stageWidth;
    int displayHeight = AppState::stageHeight;
    /// Device pixels to the design unit.
    double screenScale = 1;
    /// The screen has black bars.
    bool kuroobiFlg = false;
};

} // namespace sorabi
