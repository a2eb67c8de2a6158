#include "app/CurtainInterstitial.h"

#include "ads/AdManager.h"

namespace sorabi {

bool CurtainInterstitial::cm_hairimasu_check() const
{
    if (ads_.isSinsaMode() || ads_.isNoAdMode() || ads_.isShownInterAdMC())
        return false;
    return ads_.isReadyInterstitial() || ads_.isReadyInterAdRectan();
}

bool CurtainInterstitial::step(int announcementFrames)
{
    if (framesWaited_ < announcementFrames) {
        ++framesWaited_;
        return true;
    }
    const auto eventName = std::exchange(eventName_, std::nullopt);
    return eventName && cm_disp_start(*eventName);
}

bool CurtainInterstitial::isShowing() const
{
    return ads_.isShownInterAdMC() || ads_.isPlayingInterstitial();
}

bool CurtainInterstitial::cm_disp_start(std::string eventName)
{
    if (!ads_.isReadyInterstitial())
        return showOverlay();
    video_ = ads_.playInterstitial(
        std::move(eventName), [this](VideoAdResult result) { interstitialFinishedCallback(result); },
        InterAdType::SCENE_CHANGE);
    return true;
}

bool CurtainInterstitial::showOverlay()
{
    return ads_.isReadyInterAdRectan() && ads_.showInterAdMC(InterAdType::SCENE_CHANGE);
}

void CurtainInterstitial::interstitialFinishedCallback(VideoAdResult result)
{
    const bool wasShown = result == VideoAdResult::FINISHED || result == VideoAdResult::CANCELED;
    if (!wasShown && showOverlay())
        return; // The overlay reports its own end.
    ads_.callInterAdEndCallback();
    if (wasShown)
        ads_.resetInterAdCondition();
}

} // namespace sorabi
