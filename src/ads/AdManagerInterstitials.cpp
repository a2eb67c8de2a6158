// The facade's pacing, its control of the overlay, and its videos.
#include "ads/AdManager.h"

#include "ads/AppLovinMax.h"
#include "ads/InterAdMC.h"
#include "ads/VideoLoading.h"
#include "runtime/Runtime.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

using std::chrono::floor;
using std::chrono::seconds;

constexpr std::string_view interstitialCountKey = "System.ISCount";
constexpr std::string_view rewardedCountKey = "System.RVCount";
constexpr seconds loadingTimeLimit{30};

} // namespace

WallTime AdManager::now() const
{
    return context_.runtime.clock().now();
}

// Both times are cut to whole seconds before subtracting, so this counts second boundaries: from
// 10.9 s to 11.1 s it gives 1. The two video getters below cut the difference instead and would
// give 0.
int AdManager::getLastInterSec() const
{
    return int((floor<seconds>(now()) - floor<seconds>(lastCMTime_)).count());
}

int AdManager::getLastInterVideoSec() const
{
    return int(floor<seconds>(now() - lastInterVideoAdTime_).count());
}

int AdManager::getLastRewardVideoSec() const
{
    return int(floor<seconds>(now() - lastRewardedVideoAdTime_).count());
}

// Restarts the scene count, the interstitial clock and the overlay's idle count together. The
// times of the last videos are left alone.
void AdManager::resetInterAdCondition()
{
    logInfo("resetInterAdCondition() @ インステ条件をリセットしました。");
    sceneChangeCount_ = 0;
    lastCMTime_ = now();
    if (interAdMC_)
        interAdMC_->resetHouchiTime();
}

// The overlay is made once; a later call replaces only the callbacks. It goes in at index 0,
// beneath what the root already holds. Empty callbacks are allowed, since both callers test them.
void AdManager::useInterAdMC(InterAdCallback onStart, InterAdCallback onEnd)
{
    if (!interAdMC_) {
        interAdMC_ = std::make_shared<InterAdMC>(context_, *this);
        context_.root.addChildAt(interAdMC_, 0);
    }
    interAdStartCallback_ = std::move(onStart);
    interAdEndCallback_ = std::move(onEnd);
}

bool AdManager::isShownInterAdMC() const
{
    return interAdMC_ && interAdMC_->isShown();
}

// True means that the overlay was asked to show. It is false when the overlay is disabled, was
// never made, or ads are not wanted.
bool AdManager::showInterAdMC(InterAdType interAdType)
{
    if (!isEnableInterAd_ || !interAdMC_ || !adsWanted())
        return false;
    interAdMC_->show(interAdType);
    return true;
}

void AdManager::closeInterAdMC()
{
    if (interAdMC_)
        interAdMC_->close();
}

void AdManager::keepTopInterAdMC()
{
    if (interAdMC_)
        interAdMC_->keepTop();
}

// A setting made before useInterAdMC() is dropped, not remembered, so the overlay has to be made
// first.
void AdManager::setHouchiOn(bool on, int sec)
{
    if (interAdMC_)
        interAdMC_->setHouchi(on, sec);
}

bool AdManager::getHouchiOn() const
{
    return interAdMC_ && interAdMC_->isEnabledHouchi();
}

void AdManager::setChudanFukkiOn(bool on)
{
    if (interAdMC_)
        interAdMC_->setChudanFukki(on);
}

bool AdManager::getChudanFukkiOn() const
{
    return interAdMC_ && interAdMC_->isEnabledChudanFukki();
}

void AdManager::callInterAdStartCallback(bool isVideoAd, InterAdType interAdType)
{
    // Kept because the end report carries no arguments: callInterAdEndCallback() passes this same
    // pair on, with ANY when no type is held.
    interAdIsVideo_ = isVideoAd;
    interAdType_ = interAdType;
    if (interAdStartCallback_)
        interAdStartCallback_(isVideoAd, interAdType);
}

void AdManager::callInterAdEndCallback()
{
    if (interAdEndCallback_)
        interAdEndCallback_(interAdIsVideo_, interAdType_.value_or(InterAdType::ANY));
    interAdType_.reset();
}

// A request that is still waiting for its video gives way to the new one; a video on screen does not.
std::optional<Subscription> AdManager::acceptRequest(std::string eventName, VideoCallback callback)
{
    // An empty callback becomes one that does nothing, so the calls below need no test.
    if (!callback)
        callback = [](VideoAdResult) {};
    // An active poll is the mark of a request still waiting. Giving it up runs its callback, which
    // may itself place a request, so request_ is tested only afterwards.
    if (loadingPoll_.active())
        giveUpWait(VideoAdResult::CANCELED);
    if (request_) {
        callback(VideoAdResult::FAILED);
        return std::nullopt;
    }
    request_ = VideoRequest{.eventName = std::move(eventName)};
    return request_->finished.connect(std::move(callback));
}

// The local copy keeps the signal alive while the callback runs. With no request pending nothing
// happens, so a second answer to the same request is ignored.
void AdManager::answerRequest(VideoAdResult result)
{
    // Forgotten first, so that the requester may ask again from inside its callback.
    if (const auto request = std::exchange(request_, std::nullopt))
        request->finished(result);
}

Subscription AdManager::playInterstitial(std::string eventName, VideoCallback videoFinishedCallback,
                                         InterAdType interAdType)
{
    logInfo("playInterstitial() @ インステ再生開始。Event:" + eventName);
    // Connected before any branch below, because skip mode and failure answer at once and need a
    // live subscription. Skip mode is tested first and wins over failure mode.
    auto subscription = acceptRequest(std::move(eventName), std::move(videoFinishedCallback));
    if (!subscription)
        return {};
    if (isVideoAdSkipMode_) {
        finishedInterstitialCallback(VideoAdResult::FINISHED);
    } else if (!maxAd_->isReadyInterstitial() || isAdFailureMode_) {
        finishedInterstitialCallback(VideoAdResult::FAILED);
    } else {
        callInterAdStartCallback(true, interAdType);
        maxAd_->playInterstitial();
    }
    return std::move(*subscription);
}

Subscription AdManager::playRewardedAd(std::string eventName, VideoCallback videoFinishedCallback)
{
    logInfo("playRewardedAd() @ リワード再生開始。Event:" + eventName);
    auto subscription = acceptRequest(std::move(eventName), std::move(videoFinishedCallback));
    if (!subscription)
        return {};
    if (isVideoAdSkipMode_) {
        finishedRewardedAdCallback(VideoAdResult::FINISHED);
    } else if (isAdFailureMode_) {
        finishedRewardedAdCallback(VideoAdResult::FAILED);
    } else if (maxAd_->isReadyRewardedAd()) {
        maxAd_->playRewardedAd();
    } else {
        // The wait can end in four ways: the video arrives, the player cancels, the time runs out,
        // or a new request takes over. All four go through endWait(), which stops both the timer
        // and the poll.
        videoLoadingPop->show();
        loadingTimeout_ =
            context_.runtime.after(loadingTimeLimit, [this] { giveUpWait(VideoAdResult::TIMEOUT); });
        loadingPoll_ = context_.runtime.onFrame([this] { pollLoading(); });
    }
    return std::move(*subscription);
}

void AdManager::pollLoading()
{
    // Tested first, so a cancel wins even if the video has arrived by the same frame.
    if (videoLoadingPop->isCancel()) {
        giveUpWait(VideoAdResult::CANCELED);
    } else if (maxAd_->isReadyRewardedAd()) {
        // The wait must end before the video plays. A poll left running would try to play again on
        // the next frame, and would let acceptRequest() take the playing video's request for a
        // waiting one.
        endWait();
        maxAd_->playRewardedAd();
    }
}

// Leaves request_ in place, as a video that is about to play still has to answer it.
void AdManager::endWait()
{
    videoLoadingPop->close();
    loadingTimeout_.cancel();
    loadingPoll_.cancel();
}

// The wait is cleared first because the callback may start a new one, which a later endWait()
// would tear down. No view is counted and no event sent.
void AdManager::giveUpWait(VideoAdResult result)
{
    endWait();
    answerRequest(result);
}

// The pages and the overlay are closed while the application is still active; only then is it
// paused.
void AdManager::beforeVideo()
{
    logInfo("-------------------- VIDEO AD START --------------------");
    closeJishaZengamen();
    closeJishaWall();
    closeInterAdMC();
    context_.lifecycle.deactivate();
}

void AdManager::finishedInterstitialCallback(VideoAdResult result)
{
    logInfo(fmt::format("finishedInterstitialCallback() @ インステ終了。Result: {}", toString(result)));
    // An interstitial closed early still counts as seen, so CANCELED restarts the clock and adds a
    // view. FAILED and TIMEOUT change neither.
    const bool seen = result == VideoAdResult::FINISHED || result == VideoAdResult::CANCELED;
    if (seen) {
        lastInterVideoAdTime_ = now();
        countView(interstitialCountKey);
    }
    afterVideo(result, "IS-", seen);
}

void AdManager::finishedRewardedAdCallback(VideoAdResult result)
{
    logInfo(fmt::format("finishedRewardedAdCallback() @ リワード終了。Result: {}", toString(result)));
    // Stricter than for interstitials: CANCELED earns nothing, adds no view and leaves the time of
    // the last rewarded video as it was.
    const bool earned = result == VideoAdResult::FINISHED;
    if (earned) {
        lastRewardedVideoAdTime_ = now();
        countView(rewardedCountKey);
    }
    afterVideo(result, "RV-", earned);
}

void AdManager::afterVideo(VideoAdResult result, std::string_view eventPrefix, bool counted)
{
    logInfo("-------------------- VIDEO AD END --------------------");
    // Activated before the answer, so the requester's callback runs after the pause has been
    // lifted.
    context_.lifecycle.activate();
    // The event name has to be read before answerRequest() forgets the request. A counted rewarded
    // video requested as "Hint" sends "RV-Hint".
    if (request_ && counted)
        context_.hooks.sendEvent(std::string{eventPrefix} + request_->eventName);
    answerRequest(result);
}

void AdManager::tapVideoAdCallback()
{
    logInfo("-------------------- VIDEO AD TAP --------------------");
}

// Must not be given null: playRewardedAd(), pollLoading() and endWait() use the popup without a
// test. The old popup is taken off the display first.
void AdManager::setVideoLoading(std::shared_ptr<BaseVideoLoading> videoLoading)
{
    if (videoLoadingPop)
        videoLoadingPop->removeFromParent();
    videoLoadingPop = std::move(videoLoading);
    context_.root.addChild(videoLoadingPop);
}

void AdManager::countView(std::string_view key)
{
    setForDB(key, getFromDB(key).toInt() + 1);
}

int AdManager::getInterstitialViewsCount() const
{
    return getFromDB(interstitialCountKey).toInt();
}

void AdManager::resetInterstitialViewsCount()
{
    setForDB(interstitialCountKey, 0);
}

int AdManager::getRewardedAdViewsCount() const
{
    return getFromDB(rewardedCountKey).toInt();
}

void AdManager::resetRewardedAdViewsCount()
{
    setForDB(rewardedCountKey, 0);
}

bool AdManager::isReadyInterstitial()
{
    return maxAd_->isReadyInterstitial();
}

bool AdManager::isReadyRewardedAd()
{
    return maxAd_->isReadyRewardedAd();
}

bool AdManager::isPlayingVideoAd() const
{
    return maxAd_->isPlayingVideoAd();
}

void AdManager::setInterstitialLoadCallback(LoadCallback callback)
{
    maxAd_->setInterstitialLoadedCallback(std::move(callback));
}

void AdManager::setRewardedAdLoadCallback(LoadCallback callback)
{
    maxAd_->setRewardedAdLoadedCallback(std::move(callback));
}

void AdManager::showVideoAdDebugger()
{
    maxAd_->showDebugger();
}

void AdManager::enableDebugMode(bool enable)
{
    maxAd_->setCreativeDebuggerEnabled(enable);
}

} // namespace sorabi
