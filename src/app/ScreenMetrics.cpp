/*
 * Fits the design area to the screen by keeping one side at its design size and stretching the
 * other to the screen's shape, then caps the height and derives the scale.
 */
#include "app/ScreenMetrics.h"

namespace sorabi {

ScreenMetrics ScreenMetrics::measure(Size window, Size resolution, bool fillBlack)
{
    ScreenMetrics screen;
    screen.window = window;
    screen.screenResolution = resolution;

    // Cross-multiplied comparison of the two shapes. A 1200 x 1600 screen is wider than the
    // design, so the width becomes 1120 * 1200 / 1600 = 840.
    if (resolution.height * AppState::stageWidth < resolution.width * AppState::stageHeight)
        screen.displayWidth = static_cast<int>(AppState::stageHeight * resolution.width / resolution.height);
    else
        screen.displayHeight = static_cast<int>(AppState::stageWidth * resolution.height / resolution.width);
    screen.originalDisplay = {double(screen.displayWidth), double(screen.displayHeight)};

    // On 1080 x 2340 the height comes to 1386 and is cut to 1270; originalDisplay keeps 1386, and
    // the scale is 1080 / 640 = 1.6875.
    if (screen.displayHeight > AppState::displayHeightMax) {
        screen.displayHeight = AppState::displayHeightMax;
        screen.kuroobiFlg = fillBlack;
    }

    screen.screenScale = screen.displayWidth > screen.displayHeight ? resolution.height / screen.displayHeight
                                                                    : resolution.width / screen.displayWidth;
    return screen;
}

} // namespace sorabi
