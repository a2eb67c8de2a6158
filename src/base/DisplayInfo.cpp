#include "base/DisplayInfo.h"

#include "base/Device.h"
#include "base/Log.h"
#include "platform/System.h"

#include <algorithm>

namespace sorabi {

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
        const double scale = std::min(screen.width / stageWidth, screen.height / stageHeight);
        safeArea_.width = screen.safeWidth / scale;
        safeArea_.height = screen.safeHeight / scale;
        safeArea_.y = osName_ == Device::OS_IOS
                          ? screen.safeTop / scale - (screen.height / scale - stageHeight) / 2
                          : (stageHeight - safeArea_.height) / 2;
    }
    initialised_ = true;
}

DisplayInfo::Area DisplayInfo::safeArea() const
{
    if (!initialised_)
        Log::logWarning("DisplayInfo", "safeArea() @ Not initialize. Please setup() first.");
    return safeArea_;
}

double DisplayInfo::adjustTop() const
{
    return std::min(0 - safeArea().y, topLimit_);
}

double DisplayInfo::adjustBottom() const
{
    const Area area = safeArea();
    return std::min(area.y + area.height - stageHeight_, bottomLimit_);
}

} // namespace sorabi
