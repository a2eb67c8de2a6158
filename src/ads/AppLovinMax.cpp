// The adapter's start-up, its banner and its rectangle. The videos are in AppLovinMaxVideos.cpp.
#include "ads/AppLovinMax.h"

#include "ads/AdManager.h"
#include "ads/DevicePixels.h"
#include "base/Device.h"
#include "base/Url.h"
#include "services/ApiHelper.h"

#include <fmt/format.h>

namespace sorabi {

// An unsupported device returns before any event is connected or the API helper is made, so
// apiHelper_ stays null, which dispose() allows for. Otherwise the event connection and the reply
// handler are in place before the request goes out.
AppLovinMax::AppLovinMax(AdManager& adManager, const AdContext& context, bool enableDebugLog, IFLogger* sink)
    : SystemBaseClass("AppLovinMax", enableDebugLog, sink), adManager_(adManager), context_(context),
      extension_(context)
{
    logInfo(fmt::format("VERSION: {}, Extension: {}", VERSION, extension_.extensionVersion()));
    isSupportedPlatform = extension_.isSupported();
    if (!isSupportedPlatform) {
        logInfo("この端末はサポートされていません。");
        return;
    }
    extensionEvents_ = extension_.events.connect([this](const MaxEvent& event) { onEvent(event); });

    apiHelper_ = std::make_unique<ApiHelper>(context.runtime, context.platform.http, context.platform.system,
                                             "AppLovinMax_API");
    apiHelper_->successHandler = [this](const std::string& reply) { takeUnitIds(reply); };
    apiHelper_->setUrl(Url::https(context.app.settings.domain, "/api_v1/get_max.php",
                                  {{"app_id", std::to_string(AppState::appID)}}),
                       {.timeout = std::chrono::seconds{10}, .retryDelay = std::chrono::seconds{5}});
    apiHelper_->sendRequest();
}

// Defaulted here because the header only declares ApiHelper, and the unique_ptr needs the complete
// type to delete it.
AppLovinMax::~AppLovinMax() = default;

// An empty reply ends the attempt without a retry, a malformed one is requested again, and only a
// reply naming at least one unit lets the SDK start.
void AppLovinMax::takeUnitIds(const std::string& reply)
{
    logDebug("apiSuccessHandler() @ " + reply);
    if (reply.empty() || reply == "&chd=0") {
        logWarning("apiSuccessHandler() @ 取得データが空のため終了。");
        return;
    }
    const auto fields = Url::decodeForm(reply);
    if (!fields) {
        logError("apiSuccessHandler() @ 受信データが不正。リトライします。");
        apiHelper_->retryRequest();
        return;
    }
    const std::string platform = Device{context_.platform.system}.isIos() ? "_ios" : "_and";
    // On iOS `max_re` is looked up as `max_re_ios`. A missing key and an empty value both give no
    // unit, which keeps that kind of advertisement off.
    const auto unit = [&](const std::string& key) {
        const auto found = fields->find(key + platform);
        return found == fields->end() || found->second.empty() ? UnitId{} : found->second;
    };
    rewarded_.unit = unit("max_re");
    interstitial_.unit = unit("max_in");
    bannerUnit_ = unit("max_ban");
    mrecUnit_ = unit("max_rec");
    if (!rewarded_.unit && !interstitial_.unit && !bannerUnit_ && !mrecUnit_) {
        logWarning("apiSuccessHandler() @ AdUnitId が一つも含まれていないため終了。");
        return;
    }
    // Must be true before initSDK(), which otherwise skips the start.
    isCompletedApi_ = true;
    initSDK();
    apiHelper_->dispose();
}

// This call and the server's reply may come in either order: each tries to start the SDK, and the
// one that completes the conditions succeeds, while an earlier one only logs what is lacking.
void AppLovinMax::setup(std::optional<std::string> idfa, bool canRequestAds)
{
    idfa_ = std::move(idfa);
    canRequestAds_ = canRequestAds;
    initSDK();
}

// Returns the first unmet condition as log text, or nullopt when the SDK may start. A start under
// way or done is tested first, so repeated setup() calls do not start it twice.
std::optional<std::string> AppLovinMax::reasonNotToStart() const
{
    if (sdk_ != Sdk::notStarted)
        return fmt::format("初期化中または初期化済み (isInitializedSDK: {}, isInitializingSDK: {})",
                           sdk_ == Sdk::initialized, sdk_ == Sdk::initializing);
    if (!isSupportedPlatform)
        return "この端末はサポートされていません。";
    if (!idfa_)
        return "IDFA を取得できていない。";
    if (!isCompletedApi_)
        return "サーバーから AdUnitId を取得できていない。";
    if (!canRequestAds_)
        return "広告リクエストが許可されていない。";
    return std::nullopt;
}

void AppLovinMax::initSDK()
{
    if (const auto reason = reasonNotToStart()) {
        logInfo("initSDK() @ スキップ: " + *reason);
        return;
    }
    logInfo(fmt::format("initSDK() @ SDK 初期化開始。IDFA: {}, RV: {}, IS: {}, BN: {}, MR: {}", *idfa_,
                        rewarded_.unit.value_or("-"), interstitial_.unit.value_or("-"),
                        bannerUnit_.value_or("-"), mrecUnit_.value_or("-")));
    try {
        // Set before the native calls, so that an initialised event arriving inside them is not
        // overwritten and a nested initSDK() is turned away.
        sdk_ = Sdk::initializing;
        extension_.setup();
        extension_.setConsentFlowSettings(false,
                                          Url::https(context_.app.settings.webHost, "/app_p/privacy.html"));
        if (isEnabledDebugLog)
            extension_.setCreativeDebuggerEnabled(true);
        extension_.initializeSdk(isEnabledDebugLog);
        logInfo("initSDK() @ SDK 初期化開始...");
    } catch (const NativeError& error) {
        // Lets a later setup() or initSDK() try again.
        sdk_ = Sdk::notStarted;
        logError(fmt::format("initSDK() @ SDK 初期化失敗: {}", error.what()));
    }
}

void AppLovinMax::didInitializeSdk()
{
    logInfo("didInitializeSdk() @ SDK 初期化完了");
    // Comes first, because load() and the ready checks refuse every unit until then. load() asks
    // the manager whether a video is wanted; for the views that question is put here.
    sdk_ = Sdk::initialized;
    if (interstitial_.unit) {
        extension_.initInterstitialAd(*interstitial_.unit);
        load(interstitial_);
    }
    if (rewarded_.unit) {
        extension_.initRewardedAd(*rewarded_.unit);
        load(rewarded_);
    }
    if (bannerUnit_ && adManager_.shouldLoadFooter())
        createBanner();
    if (mrecUnit_ && adManager_.shouldLoadRectan()) {
        extension_.createMRec(*mrecUnit_);
        // The imitation loads inside that call, and so may have filled a slot that was waiting.
        if (!isLoadedMRec_ || !adManager_.isShownRectan())
            extension_.hideMRec(*mrecUnit_);
    }
}

// A second call returns at once. The views are destroyed while the extension still exists, and the
// event subscription is dropped before the extension is disposed of. Resetting sdk_ makes
// checkReady() fail for every unit.
void AppLovinMax::dispose()
{
    if (isDisposed)
        return;
    sdk_ = Sdk::notStarted;
    interstitial_.retryTimer.cancel();
    rewarded_.retryTimer.cancel();
    if (apiHelper_)
        apiHelper_->dispose();
    if (bannerUnit_)
        extension_.destroyBanner(*bannerUnit_);
    if (mrecUnit_)
        extension_.destroyMRec(*mrecUnit_);
    extensionEvents_.cancel();
    extension_.dispose();
    SystemBaseClass::dispose();
}

void AppLovinMax::onEvent(const MaxEvent& event)
{
    logDebug(fmt::format("{}() @ AdUnitID: {}, AdNetwork: {}, DSP: {}, CreativeId: {}, Placement: {} {} {}",
                         event.type, event.adUnitID, event.adNetworkName, event.dspName, event.creativeId,
                         event.placement, event.errorCode, event.errorMessage));
    // Has to precede the dispatch below, because onVideoEvent() reads isGiveReward_ to choose the
    // result of a closed or failed video.
    if (event.type == MaxEvent::DID_HIDE || event.type == MaxEvent::DID_FAIL_TO_DISPLAY)
        checkForceGiveReward();

    // Events tested by type are handled whatever unit they name; the rest are routed by unit. A
    // unit the server did not give is an empty optional and equals no event's id.
    if (event.type == MaxEvent::DID_INITIALIZE_SDK) {
        didInitializeSdk();
    } else if (event.type == MaxEvent::DID_REWARD_USER) {
        logInfo("didRewardUser() @ リワード報酬が付与された。");
        isGiveReward_ = true;
    } else if (event.type == MaxEvent::DID_PAY_REVENUE) {
        context_.hooks.payRevenue(event);
    } else if (event.type == MaxEvent::DID_AD_EXPANDED) {
        logDebug("didAdExpanded() @ 広告が表示された。");
    } else if (event.type == MaxEvent::DID_AD_COLLAPSED) {
        logDebug("didAdCollapsed() @ 広告が非表示になった。");
    } else if (event.adUnitID == interstitial_.unit) {
        onVideoEvent(interstitial_, event);
    } else if (event.adUnitID == rewarded_.unit) {
        onVideoEvent(rewarded_, event);
    } else if (event.type == MaxEvent::DID_LOAD || event.type == MaxEvent::DID_FAIL_TO_LOAD) {
        onViewLoadEnded(event, event.type == MaxEvent::DID_LOAD);
    }
}

// The native views load and refresh by themselves, so a failure is only noted.
void AppLovinMax::onViewLoadEnded(const MaxEvent& event, bool loaded)
{
    const auto logFailure = [&](std::string_view view) {
        logError(fmt::format("didFailToLoad() @ {}の読み込みに失敗した。(AdNetwork: {})", view,
                             event.adNetworkName));
    };
    if (event.adUnitID == bannerUnit_) {
        isLoadedBanner_ = loaded;
        if (!loaded)
            logFailure("バナー");
    } else if (event.adUnitID == mrecUnit_) {
        isLoadedMRec_ = loaded;
        // showMRec() may have come too early and only left its place behind; if the manager still
        // counts the rectangle as shown, the finished load puts it there.
        if (!loaded)
            logFailure("MRec ");
        else if (adManager_.isShownRectan())
            placeMRec();
    }
}

// True means that the SDK is initialised and the unit has a value, so callers dereference it
// without a further test.
bool AppLovinMax::checkReadyOrWarn(const UnitId& unit, std::string_view operation) const
{
    if (checkReady(unit))
        return true;
    logWarning(fmt::format("{}() @ 利用不可", operation));
    return false;
}

bool AppLovinMax::checkReadyOrNote(const UnitId& unit, std::string_view operation) const
{
    if (checkReady(unit))
        return true;
    // Before the advertisements have started there is nothing to hide, which is as it should be.
    logInfo(fmt::format("{}() @ 利用不可", operation));
    return false;
}

void AppLovinMax::createBanner()
{
    extension_.createBanner(*bannerUnit_, useHeaderBanner_ ? MaxAdViewPosition::TOP_CENTER
                                                           : MaxAdViewPosition::BOTTOM_CENTER);
    // Stays hidden until showBanner().
    extension_.hideBanner(*bannerUnit_);
}

// Before the SDK is ready only the choice is stored, for didInitializeSdk() to apply. Afterwards
// the banner is created again at the chosen edge and left hidden.
void AppLovinMax::setUseHeaderBanner(bool top)
{
    useHeaderBanner_ = top;
    if (checkReady(bannerUnit_))
        createBanner();
}

void AppLovinMax::showBanner()
{
    if (checkReadyOrWarn(bannerUnit_, "showBanner"))
        extension_.showBanner(*bannerUnit_);
}

void AppLovinMax::hideBanner()
{
    if (checkReadyOrNote(bannerUnit_, "hideBanner"))
        extension_.hideBanner(*bannerUnit_);
}

void AppLovinMax::showMRec(double width, int centreX, int centreY)
{
    // Kept as a fraction: 300 on a display 600 wide gives 0.5. Both values are stored before the
    // ready check, so that a load ending later can use them.
    pctMrecWidth_ = width / context_.app.displayWidth;
    mrecCentre_ = DevicePixels::mrecCentre({double(centreX), double(centreY)},
                                           Device{context_.platform.system}, context_.screen);
    if (checkReadyOrWarn(mrecUnit_, "showMRec"))
        placeMRec();
}

void AppLovinMax::placeMRec()
{
    extension_.updateMRecPosition(*mrecUnit_, pctMrecWidth_, int(mrecCentre_.x), int(mrecCentre_.y));
    extension_.showMRec(*mrecUnit_);
}

void AppLovinMax::hideMRec()
{
    if (checkReadyOrNote(mrecUnit_, "hideMRec"))
        extension_.hideMRec(*mrecUnit_);
}

} // namespace sorabi
