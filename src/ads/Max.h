#pragma once

#include "ads/AdContext.h"
#include "ads/MaxEvent.h"
#include "platform/Extensions.h"
#include "runtime/Signal.h"

namespace sorabi {

class MaxStub;

/// The wrapper around the ad-mediation extension: typed calls in, typed events out. On the desktop the calls
/// go to `MaxStub` instead. Until setup() has succeeded every call does nothing and every answer is false.
class Max {
public:
    static constexpr std::string_view EXTENSION_ID = "jp.velumio.Max";
    static constexpr std::string_view CLASS_NAME = "Max";

    explicit Max(const AdContext& context);
    ~Max();

    bool isSupported() const;
    /// "ERROR" where the extension is not installed.
    std::string extensionVersion() const;

    /// Throws `NativeError` when the native half cannot be reached. The arguments concern the imitation.
    void setup(int rewardedLoadingSec = 5, double adScale = 2);
    void dispose();

    Signal<const MaxEvent&> events;

    // These two throw `NativeError` when the SDK refuses. The refusal of any later call is only logged.
    void setConsentFlowSettings(bool showFlow, const std::string& privacyPolicyUrl,
                                const std::string& termsOfServiceUrl = "");
    void initializeSdk(bool verboseLogging = false);

    bool isInitializedSdk();
    void setHasUserConsent(bool consent) { tell("SetHasUserConsent", {consent}); }
    void setIsAgeRestrictedUser(bool restricted) { tell("SetIsAgeRestrictedUser", {restricted}); }
    void setDoNotSell(bool doNotSell) { tell("SetDoNotSell", {doNotSell}); }
    void setDebugUserGeographyGDPR() { tell("SetDebugUserGeographyGDPR"); }
    bool isMuted() { return ask("IsMuted"); }
    void setMute(bool muted) { tell("SetMute", {muted}); }
    void showMediationDebugger() { tell("ShowMediationDebugger"); }
    void setCreativeDebuggerEnabled(bool enabled) { tell("SetCreativeDebuggerEnabled", {enabled}); }

    void initInterstitialAd(const std::string& unitId);
    bool isReadyInterstitialAd();
    void loadInterstitialAd();
    /// False when nothing was put on the screen.
    bool showInterstitialAd();

    void initRewardedAd(const std::string& unitId);
    bool isReadyRewardedAd();
    void loadRewardedAd();
    bool showRewardedAd();

    void createBanner(const std::string& unitId, MaxAdViewPosition position);
    void showBanner(const std::string& unitId);
    void hideBanner(const std::string& unitId);
    void destroyBanner(const std::string& unitId);

    void createMRec(const std::string& unitId);
    /// The width is a fraction of the visible width; the centre is in device pixels.
    void updateMRecPosition(const std::string& unitId, double widthFraction, int centreX, int centreY);
    void showMRec(const std::string& unitId);
    void hideMRec(const std::string& unitId);
    void destroyMRec(const std::string& unitId);

private:
    NativeValue call(std::string_view function, const NativeArgs& args);
    bool ask(std::string_view function, const NativeArgs& args = {});
    void tell(std::string_view function, const NativeArgs& args = {}) { ask(function, args); }

    const AdContext& game_;
    std::unique_ptr<ExtensionContext> context_;
    std::unique_ptr<MaxStub> stub_;
};

} // namespace sorabi
