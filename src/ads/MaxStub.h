#pragma once

#include "ads/AdContext.h"
#include "ads/MaxEvent.h"
#include "ads/MaxStubViews.h"
#include "platform/Extensions.h"

namespace sorabi {

/// The desktop's imitation of the ad-mediation extension: placeholders on a layer above the game, and the
/// same status events as the native half. All but the rewarded load's are sent inside the call that causes
/// them. There is one view to a format, so only the calls that make one name a unit.
class MaxStub {
public:
    static constexpr const char* AD_LAYER_NAME = "Max_AdLayer";

    MaxStub(const AdContext& context, Extensions::StatusHandler onStatus, int rewardedLoadingSec = 5,
            double adScale = 2);
    ~MaxStub();

    void initialize();
    bool isInitialized() const { return initialized_; }

    void initInterstitialAd(const std::string& unitId);
    bool isReadyInterstitialAd() const { return initialized_; }
    void loadInterstitialAd();
    bool showInterstitialAd();

    void initRewardedAd(const std::string& unitId);
    bool isReadyRewardedAd() const { return initialized_ && rewardedLoaded_; }
    void loadRewarded();
    bool showRewardedAd();

    void createMRec(const std::string& unitId);
    void updateMRecPosition(double widthFraction, int centreX, int centreY);
    void showMRec();
    void hideMRec();
    void destroyMRec();

    /// Throws std::invalid_argument for a position off the middle column.
    void createBanner(const std::string& unitId, MaxAdViewPosition position);
    void showBanner();
    void hideBanner();
    void destroyBanner();

private:
    void send(std::string_view code, const std::string& unitId);
    void raise(DisplayObject::Ptr view);
    void makeVideoView();
    bool showVideo(std::string_view title, const std::string& unitId, bool rewarded);
    void countLoadingFrame();

    const AdContext& context_;
    Extensions::StatusHandler onStatus_;
    int loadingFrames_;
    double adScale_;
    bool initialized_ = false;

    std::shared_ptr<DisplayObject> layer_;
    std::shared_ptr<MaxStubVideoAdView> video_;
    std::shared_ptr<MaxStubAdView> mrec_;
    std::shared_ptr<MaxStubBannerAdView> banner_;

    static constexpr const char* noUnit = "null";
    std::string interstitialId_ = noUnit;
    std::string rewardedId_ = noUnit;
    std::string mrecId_ = noUnit;
    std::string bannerId_ = noUnit;

    bool rewardedLoaded_ = false;
    int framesWaited_ = 0;
    Subscription loading_;
};

} // namespace sorabi
