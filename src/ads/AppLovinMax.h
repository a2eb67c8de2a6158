#pragma once

#include "ads/AdTypes.h"
#include "ads/Max.h"
#include "base/SystemBaseClass.h"
#include "platform/Clock.h"

#include <optional>

namespace sorabi {

class AdManager;
class ApiHelper;

/// The only code that talks to the ad-mediation service. It fetches the ad units, starts the SDK, keeps one
/// video of each kind in stock, and turns the service's events into exactly one result for each play.
class AppLovinMax : public SystemBaseClass {
public:
    static constexpr std::string_view VERSION = "2.0.0.0";
    /// A rewarded video that has been on screen this long counts as watched.
    static constexpr int FORCE_REWARDED_SEC = 15;

    using LoadCallback = std::function<void(bool loaded)>;

    AppLovinMax(AdManager& adManager, const AdContext& context, bool enableDebugLog = false,
                IFLogger* sink = nullptr);
    ~AppLovinMax() override;

    void setup(std::optional<std::string> idfa, bool canRequestAds);
    void setIDFA(std::optional<std::string> idfa) { setup(std::move(idfa), canRequestAds_); }
    void setCanRequestAds(bool canRequestAds) { setup(idfa_, canRequestAds); }
    /// Starts the SDK if the units, the advertising id and the permission are all there.
    void initSDK();
    void onActivate() override;
    void dispose() override;

    // A negative answer starts a load.
    bool isReadyInterstitial() { return isInStock(interstitial_); }
    bool isReadyRewardedAd() { return isInStock(rewarded_); }
    void playInterstitial() { play(interstitial_); }
    void playRewardedAd() { play(rewarded_); }
    /// A video is on screen, or its result is still pending.
    bool isPlayingVideoAd() const { return playing_ != nullptr; }
    bool isFinishedVideoAd() const { return isFinishedVideoAd_; }
    void setInterstitialLoadedCallback(LoadCallback callback)
    {
        interstitial_.onLoaded = std::move(callback);
    }
    void setRewardedAdLoadedCallback(LoadCallback callback) { rewarded_.onLoaded = std::move(callback); }

    bool isReadyBanner() const { return checkReady(bannerUnit_) && isLoadedBanner_; }
    void showBanner();
    void hideBanner();
    void setUseHeaderBanner(bool top);

    bool isReadyMRec() const { return checkReady(mrecUnit_) && isLoadedMRec_; }
    /// In design units. The place is remembered even when the rectangle cannot be shown yet.
    void showMRec(double width, int centreX, int centreY);
    void hideMRec();

    bool isMuted() { return extension_.isMuted(); }
    void setMute(bool muted) { extension_.setMute(muted); }
    void setCreativeDebuggerEnabled(bool enabled) { extension_.setCreativeDebuggerEnabled(enabled); }
    void showDebugger() { extension_.showMediationDebugger(); }

private:
    using UnitId = std::optional<std::string>;
    enum class Sdk { notStarted, initializing, initialized };

    /// All that differs between the two kinds of video.
    struct VideoFormat {
        AdType type;
        /// In log lines: the tail of the operations' names, and the short and the long Japanese name.
        std::string_view operation;
        std::string_view shortName;
        std::string_view longName;
        bool (AdManager::*shouldLoad)() const;
        void (AdManager::*willPlay)();
        void (AdManager::*finished)(VideoAdResult);
        bool (Max::*isLoaded)();
        void (Max::*load)();
        bool (Max::*show)();
    };
    static const VideoFormat interstitialFormat;
    static const VideoFormat rewardedFormat;

    struct Video {
        const VideoFormat& format;
        UnitId unit = {};
        bool isLoading = false;
        /// A retry fell due while the application was paused.
        bool isSuspended = false;
        int retryAttempt = 0;
        Subscription retryTimer = {};
        LoadCallback onLoaded = {};
    };

    bool checkReady(const UnitId& unit) const { return sdk_ == Sdk::initialized && unit; }
    bool checkReadyOrWarn(const UnitId& unit, std::string_view operation) const;
    bool checkReadyOrNote(const UnitId& unit, std::string_view operation) const;
    void takeUnitIds(const std::string& reply);
    std::optional<std::string> reasonNotToStart() const;
    void didInitializeSdk();
    void onEvent(const MaxEvent& event);
    void onViewLoadEnded(const MaxEvent& event, bool loaded);
    void createBanner();
    void placeMRec();

    void onVideoEvent(Video& video, const MaxEvent& event);
    bool isInStock(Video& video);
    void load(Video& video);
    void onLoadEnded(Video& video, bool loaded);
    void retryLater(Video& video);
    bool suspendIfPaused(Video& video, std::string_view operation);
    void play(Video& video);
    void checkForceGiveReward();
    void finishedVideoAd(VideoAdResult result);

    AdManager& adManager_;
    const AdContext& context_;
    Max extension_;
    Subscription extensionEvents_;
    std::unique_ptr<ApiHelper> apiHelper_;
    std::optional<std::string> idfa_;
    bool canRequestAds_ = false;
    bool isCompletedApi_ = false;
    Sdk sdk_ = Sdk::notStarted;

    Video interstitial_{interstitialFormat};
    Video rewarded_{rewardedFormat};
    Video* playing_ = nullptr;
    bool isFinishedVideoAd_ = false;
    bool isGiveReward_ = false;
    std::optional<Milliseconds> rewardStartTime_;
    Subscription rewardCallbackDelay_;

    UnitId bannerUnit_;
    bool isLoadedBanner_ = false;
    bool useHeaderBanner_ = false;

    UnitId mrecUnit_;
    bool isLoadedMRec_ = false;
    double pctMrecWidth_ = 1;
    /// In device pixels.
    Point mrecCentre_;
};

} // namespace sorabi
