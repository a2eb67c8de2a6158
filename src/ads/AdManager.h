#pragma once

#include "ads/AdContext.h"
#include "ads/AdTypes.h"
#include "base/SystemBaseClass.h"
#include "platform/Clock.h"
#include "runtime/Bitmap.h"
#include "runtime/Signal.h"

#include <memory>
#include <optional>

namespace sorabi {

class ApiHelper;
class AppLovinMax;
class Appjisha;
class BaseVideoLoading;
class DefaultNetworkErrorPop;
class INetworkWatcher;
class InterAdMC;
class Zengamen;

/// The one object through which the game asks for advertisements. It remembers what the screens want and
/// decides by its modes what they get. A request that cannot be served is ignored; nothing is raised.
class AdManager : public SystemBaseClass {
public:
    using InterAdCallback = std::function<void(bool isVideoAd, InterAdType kind)>;
    using VideoCallback = std::function<void(VideoAdResult)>;
    using LoadCallback = std::function<void(bool loaded)>;

    /// Asks the server for the ad units, and on iOS for store-review mode, at once.
    explicit AdManager(AdContext context, std::string lang = "ja", bool enableDebugLog = false,
                       IFLogger* sink = nullptr);
    ~AdManager() override;

    /// The opt-in chain has ended: the SDK may start once it has an advertising id and the permission.
    void setup(std::optional<std::string> idfa, bool canRequestAds);
    const std::optional<std::string>& IDFA() const { return idfa_; }
    void onActivate() override;
    void onDeactivate() override;
    /// For the reboot to the title.
    void reset();

    // Modes. Rewarded videos are served in store-review and no-ads mode too, so hints can still be unlocked.

    bool isSinsaMode() const { return isSinsaMode_; }
    bool sinsaCheck() const { return !isSinsaMode_; }
    bool isNoAdMode() const;
    void enableNoAdsMode();
    void disableNoAdsMode();
    /// For testing: every placement refuses and every video fails.
    bool isAdFailureMode() const { return isAdFailureMode_; }
    void enableAdFailureMode(bool enable = true);
    /// For testing: videos count as watched at once.
    bool isVideoAdSkipMode() const { return isVideoAdSkipMode_; }
    void enableVideoAdSkipMode(bool enable = true) { isVideoAdSkipMode_ = enable; }

    // The one banner, at the bottom or at the top.

    bool shouldLoadFooter() const { return adsWanted(); }
    bool isReadyFooter() const;
    bool isReadyHeader() const { return isReadyFooter(); }
    bool isShownFooter() const { return wantedBanner_ == Edge::bottom; }
    bool isShownHeader() const { return wantedBanner_ == Edge::top; }
    void showFooter() { showBanner(Edge::bottom); }
    void closeFooter() { closeBanner(Edge::bottom); }
    void showHeader() { showBanner(Edge::top); }
    void closeHeader() { closeBanner(Edge::top); }

    // The one rectangle, in a screen's slot or in the overlay's. It takes the width and the centre of
    // `targetObj`; without one it goes where it last was.

    bool shouldLoadRectan() const { return adsWanted(); }
    bool isReadyRectan() const;
    bool isShownRectan() const { return screenSlot_.wanted; }
    void showRectan(const DisplayObject* targetObj = nullptr) { showIn(screenSlot_, targetObj); }
    void closeRectan() { closeIn(screenSlot_, overlaySlot_); }
    void showInterAdRectan(const DisplayObject* targetObj = nullptr) { showIn(overlaySlot_, targetObj); }
    void closeInterAdRectan() { closeIn(overlaySlot_, screenSlot_); }

    /// Hides the banner and the rectangle but remembers who wants them.
    void hideAllAds();
    void unHideAllAds();
    void closeAllAdsAndJisha();

    // Our own promotion: the full-screen page and the wall of our other games.

    void useJishaZengamen(double haikeiAlpha = 0.6);
    bool isShownJishaZengamen() const;
    void showJishaZengamen();
    void closeJishaZengamen();
    /// How often the full-screen page was started since start-up or the last reboot.
    int zengamenCnt = 0;

    void useJishaWall(BitmapData haikei, BitmapData closeButton, BitmapData title);
    bool isShownJishaWall() const;
    void showJishaWall();
    void closeJishaWall();

    // The network check.

    void setNetworkWatcher(bool isRegularNetworkCheck, SceneClass failedSceneClass, int intervalSec = 180);
    bool isNetworkReachable() const;
    bool isRegularNetworkCheck() const { return isRegularNetworkCheck_; }
    std::optional<SceneClass> failedSceneClass() const { return failedSceneClass_; }
    void openNetworkErrorPop(DisplayObject& mc_scene, int x = 0, int y = 0);
    bool isOpenNetworkErrorPop() const;
    bool transitioningFailedScene() const { return transitioningFailedScene_; }

    // Pacing.

    int getLastInterSec() const;
    int getLastInterChangeCnt() const { return sceneChangeCount_; }
    void addSceneChangeCnt() { ++sceneChangeCount_; }
    void resetInterAdCondition();
    int getLastInterVideoSec() const;
    int getLastRewardVideoSec() const;

    // The overlay: the still interstitial around the rectangle.

    void useInterAdMC(InterAdCallback onStart = {}, InterAdCallback onEnd = {});
    void enableInterAdMC() { isEnableInterAd_ = true; }
    void disableInterAdMC() { isEnableInterAd_ = false; }
    bool isShownInterAdMC() const;
    bool showInterAdMC(InterAdType interAdType = InterAdType::ANY);
    void closeInterAdMC();
    void keepTopInterAdMC();
    /// Switches the idle interstitial and restarts its count; -1 keeps the idle time as it is.
    void setHouchiOn(bool on, int sec = -1);
    bool getHouchiOn() const;
    /// Switches the resume interstitial.
    void setChudanFukkiOn(bool on);
    bool getChudanFukkiOn() const;
    bool isReadyInterAdRectan() const { return isReadyRectan(); }
    void callInterAdStartCallback(bool isVideoAd, InterAdType interAdType);
    void callInterAdEndCallback();

    // Videos. Every request ends in exactly one result, which may come before the call returns. The requester
    // keeps the subscription: once that is dropped, the result is not delivered. The application is paused
    // while a video plays.

    bool shouldLoadInterstitial() const { return adsWanted(); }
    /// Starts a load when none is in stock.
    bool isReadyInterstitial();
    bool isPlayingInterstitial() const { return isPlayingVideoAd(); }
    Subscription playInterstitial(std::string eventName, VideoCallback videoFinishedCallback,
                                  InterAdType interAdType = InterAdType::ANY);
    void setInterstitialLoadCallback(LoadCallback callback);
    int getInterstitialViewsCount() const;
    void resetInterstitialViewsCount();

    bool shouldLoadRewardedAd() const { return true; }
    /// Starts a load when none is in stock.
    bool isReadyRewardedAd();
    bool isPlayingRewardedAd() const { return isPlayingVideoAd(); }
    /// Waits up to 30 seconds behind the loading popup when no video is in stock.
    Subscription playRewardedAd(std::string eventName, VideoCallback videoFinishedCallback);
    void setVideoLoading(std::shared_ptr<BaseVideoLoading> videoLoading);
    void setRewardedAdLoadCallback(LoadCallback callback);
    int getRewardedAdViewsCount() const;
    void resetRewardedAdViewsCount();
    std::shared_ptr<BaseVideoLoading> videoLoadingPop;

    bool isPlayingVideoAd() const;
    void showVideoAdDebugger();
    void enableDebugMode(bool enable = true);

    // The adapter's reports.

    void willPlayInterstitialCallback() { beforeVideo(); }
    void willPlayRewardedAdCallback() { beforeVideo(); }
    void finishedInterstitialCallback(VideoAdResult result);
    void finishedRewardedAdCallback(VideoAdResult result);
    void tapVideoAdCallback();

    // Older names.

    void _adStopAll();
    void _adActiveAll();
    void _adChudanAll();
    void _adReloadAll();
    bool _is_disp_jishaZengamen() const { return isShownJishaZengamen(); }
    void _start_jishaZengamen() { showJishaZengamen(); }
    void _stop_jishaZengamen() { closeJishaZengamen(); }
    bool _is_disp_jishaWall() const { return isShownJishaWall(); }
    void _start_jishaWall() { showJishaWall(); }
    void _stop_jishaWall() { closeJishaWall(); }
    bool _is_disp_interAdMC() const { return isShownInterAdMC(); }
    bool _start_interAdMC(InterAdType interAdType = InterAdType::ANY) { return showInterAdMC(interAdType); }
    void _stop_interAdMC() { closeInterAdMC(); }

private:
    enum class Edge { top, bottom };
    struct Slot {
        bool wanted = false;
        Point centre;
        double width = 0;
    };
    struct WallPictures {
        BitmapData haikei;
        BitmapData closeButton;
        BitmapData title;
    };
    struct VideoRequest {
        std::string eventName;
        Signal<VideoAdResult> finished;
    };

    bool adsWanted() const { return !isNoAdMode() && !isSinsaMode_; }
    bool placementsAllowed() const { return adsWanted() && !isAdFailureMode_; }
    void checkSinsaMode();
    void takeSinsaReply(std::string reply);

    void showBanner(Edge edge);
    void closeBanner(Edge edge);
    void showIn(Slot& slot, const DisplayObject* targetObj);
    void closeIn(Slot& slot, const Slot& other);
    void placeRectangle(const Slot& slot);
    void createZengamen();

    std::optional<Subscription> acceptRequest(std::string eventName, VideoCallback callback);
    void pollLoading();
    void endWait();
    void giveUpWait(VideoAdResult result);
    void beforeVideo();
    void afterVideo(VideoAdResult result, std::string_view eventPrefix, bool counted);
    void answerRequest(VideoAdResult result);
    void countView(std::string_view key);
    WallTime now() const;

    AdContext context_;
    std::string lang_;
    std::optional<std::string> idfa_;
    bool isSinsaMode_ = false;
    bool isVideoAdSkipMode_ = false;
    bool isAdFailureMode_ = false;
    std::unique_ptr<ApiHelper> sinsaApi_;
    std::unique_ptr<AppLovinMax> maxAd_;

    std::optional<Edge> wantedBanner_;
    Edge bannerEdge_ = Edge::bottom;
    Slot screenSlot_;
    Slot overlaySlot_;

    /// Set once the page is enabled.
    std::optional<double> zengamenHaikeiAlpha_;
    std::shared_ptr<Zengamen> jishaZengamen_;
    std::optional<WallPictures> wallPictures_;
    std::shared_ptr<Appjisha> jishaWall_;

    std::unique_ptr<INetworkWatcher> networkWatcher_;
    std::shared_ptr<DefaultNetworkErrorPop> networkErrorPop_;
    std::optional<SceneClass> failedSceneClass_;
    bool isRegularNetworkCheck_ = false;
    bool transitioningFailedScene_ = false;

    WallTime lastCMTime_;
    WallTime lastInterVideoAdTime_;
    WallTime lastRewardedVideoAdTime_;
    int sceneChangeCount_ = 0;

    std::shared_ptr<InterAdMC> interAdMC_;
    bool isEnableInterAd_ = true;
    InterAdCallback interAdStartCallback_;
    InterAdCallback interAdEndCallback_;
    std::optional<InterAdType> interAdType_;
    bool interAdIsVideo_ = false;

    std::optional<VideoRequest> request_;
    Subscription loadingPoll_;
    Subscription loadingTimeout_;
};

} // namespace sorabi
