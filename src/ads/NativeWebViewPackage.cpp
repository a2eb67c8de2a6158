/*
 * Places a web view given in design units and keeps advertisements from covering the game's
 * overlays. Whether the view must give way is asked of the AdManager only inside setViewPort(), so
 * the owner has to call that again after an overlay opens or closes, or after setType().
 */
#include "ads/NativeWebViewPackage.h"

#include "ads/AdManager.h"
#include "ads/DevicePixels.h"

namespace sorabi {
namespace {

constexpr Rect offScreen{.x = -2000, .y = -2000, .width = 600, .height = 500};

} // namespace

NativeWebViewPackage::NativeWebViewPackage(const AdContext& context, const AdManager& adManager,
                                           WebView::Events events)
    : context_(context), adManager_(adManager), device_(context.platform.system),
      view_(context.platform.webViews.create(offScreen, std::move(events)))
{
    setVisibleOnAndroid(false);
}

void NativeWebViewPackage::setViewPort(Rect area)
{
    // A parked area is passed on without conversion to device pixels.
    if (area.y < 0) {
        setVisibleOnAndroid(false);
        view_->setViewPort(area);
        return;
    }
    const bool givesWay = mustGiveWay();
    setVisibleOnAndroid(!givesWay);
    if (givesWay) {
        if (device_.isAndroid())
            return;
        // Elsewhere the view is moved above the screen, keeping its size and x; on Android it is
        // hidden and its last area stays.
        area.y = offScreen.y;
    }
    const Size display{double(context_.app.displayWidth), double(context_.app.displayHeight)};
    view_->setViewPort(DevicePixels::webArea(area, device_, context_.screen, display));
}

bool NativeWebViewPackage::mustGiveWay() const
{
    return type_ == Type::ad && (adManager_.isShownInterAdMC() || adManager_.isShownJishaWall() ||
                                 adManager_.isShownJishaZengamen());
}

// Android keeps a view within its window, so moving it away is not enough there.
void NativeWebViewPackage::setVisibleOnAndroid(bool visible)
{
    if (device_.isAndroid())
        view_->setVisible(visible);
}

} // namespace sorabi
