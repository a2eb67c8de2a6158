/*
 * Converts the screen's safe area from screen units to stage units and tells how far it reaches
 * past the stage's top and bottom edges. `setup()` does the conversion once and stores the result
 * with the limits; the adjustments are derived from it at each call. The debug drawing shows the
 * same area as an outline on the stage.
 */
#include "base/DisplayInfo.h"

#include "base/Color.h"
#include "base/Device.h"
#include "base/Log.h"
#include "platform/System.h"
#include "runtime/Runtime.h"

#include <fmt/core.h>

#include <algorithm>

namespace sorabi {
namespace {

/// An SVG outline that lies just inside a box at the origin.
std::string outline(const Rect& box, std::uint32_t color)
{
    // The stroke is 10 wide and centred on its path, so an inset of 5 puts its outer edge on the
    // box's edge.
    return fmt::format(R"(<path d="M5 5H{}V{}H5Z" fill="none" stroke="{}" stroke-width="10" opacity="0.5"/>)",
                       box.width - 5, box.height - 5, Color::HexToCode(color));
}

} // namespace

void DisplayInfo::setup(double stageWidth, double stageHeight, double adjustTopLimit,
                        double adjustBottomLimit)
{
    stageHeight_ = stageHeight;
    topLimit_ = adjustTopLimit;
    bottomLimit_ = adjustBottomLimit;
    safeArea_ = {0, 0, stageWidth, stageHeight};
    if (osName_ == Device::OS_IOS || osName_ == Device::OS_ANDROID) {
        // The stage is scaled to fit and sits in the middle of the screen.
        const ScreenFacts screen = system_.screen();
        // A stage of 800x1200 on a screen of 400x800 gives min(0.5, 0.67) = 0.5. A safe height of
        // 700 then becomes 1400 stage units.
        const double scale = std::min(screen.width / stageWidth, screen.height / stageHeight);
        safeArea_.width = screen.safeWidth / scale;
        safeArea_.height = screen.safeHeight / scale;
        // The screen's top lies above the stage's by half the spare height. With those sizes and a
        // safeTop of 60, iOS gives 120 - (1600 - 1200) / 2 = -80; Android centres the area
        // instead, giving (1200 - 1400) / 2 = -100.
        safeArea_.y = osName_ == Device::OS_IOS
                          ? screen.safeTop / scale - (screen.height / scale - stageHeight) / 2
                          : (stageHeight - safeArea_.height) / 2;
    }
    initialised_ = true;
}

Rect DisplayInfo::safeArea() const
{
    if (!initialised_)
        Log::logWarning("DisplayInfo", "safeArea() @ Not initialize. Please setup() first.");
    return safeArea_;
}

double DisplayInfo::adjustTop() const
{
    // Subtracting from 0 rather than negating keeps a y of 0 from turning into -0.
    return std::min(0 - safeArea().y, topLimit_);
}

double DisplayInfo::adjustBottom() const
{
    return std::min(safeArea().bottom() - stageHeight_, bottomLimit_);
}

void DisplayInfo::DEBUG_drawSafeArea(Runtime& runtime)
{
    // An earlier layer has to go before the root is measured, or its own outlines would count as
    // content.
    DEBUG_reset();
    const Rect content = runtime.root().bounds();
    const Rect safe = safeArea();
    const std::string outlines = outline(content, Color::YELLOW) + outline(safe, Color::FUCHSIA);
    auto& layer = runtime.root().add<DisplayObject>();
    layer.setTakesTaps(false);
    layer.setChildrenTakeTaps(false);
    layer.add<Bitmap>(BitmapData{static_cast<int>(std::max(content.width, safe.width)),
                                 static_cast<int>(std::max(content.height, safe.height)),
                                 runtime.graphics().svg(outlines)});
    debugLayer_ = layer;
}

void DisplayInfo::DEBUG_reset()
{
    if (debugLayer_)
        debugLayer_->removeFromParent();
}

} // namespace sorabi
