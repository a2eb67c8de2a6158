// The facade's set-up, modes, placements and network check.
#include "ads/AdManager.h"

#include "ads/AppLovinMax.h"
#include "ads/Appjisha.h"
#include "ads/DefaultNetworkErrorPop.h"
#include "ads/InterAdMC.h"
#include "ads/NetworkWatcher.h"
#include "ads/VideoLoading.h"
#include "ads/Zengamen.h"
#include "base/Device.h"
#include "base/Url.h"
#include "platform/System.h"
#include "runtime/Runtime.h"
#include "services/ApiHelper.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr std::string_view noAdsKey = "System.NoAds";

} // namespace

// Members are initialised in the order the header declares them, not the order of this list. now()
// reads context_, so context_ has to stay declared ahead of the three times. All three start at
// the same instant, so until a first reset or video the getters count seconds from construction.
AdManager::AdManager(AdContext context, std::string lang, bool enableDebugLog, IFLogger* sink)
    : SystemBaseClass("AdManager", context.store, enableDebugLog, sink), context_(std::move(context)),
      lang_(std::move(lang)), networkWatcher_(std::make_unique<DummyNetworkWatcher>()), lastCMTime_(now()),
      lastInterVideoAdTime_(lastCMTime_), lastRewardedVideoAdTime_(lastCMTime_)
{
    maxAd_ = std::make_unique<AppLovinMax>(*this, context_, enableDebugLog, sink);
    checkSinsaMode();
    setVideoLoading(std::make_shared<DefaultVideoLoading>(context_.runtime.library(), lang_));
}

AdManager::~AdManager()
{
    // The display tree shares ownership of these views and its root outlives the manager. Dropping
    // the members alone would leave a view that is still attached in the tree after the manager it
    // works with has gone.
    const DisplayObject::Ptr views[] = {videoLoadingPop, interAdMC_, jishaZengamen_, jishaWall_,
                                        networkErrorPop_};
    for (const auto& view : views) {
        if (view)
            view->removeFromParent();
    }
}

void AdManager::setup(std::optional<std::string> idfa, bool canRequestAds)
{
    idfa_ = std::move(idfa);
    maxAd_->setup(idfa_, canRequestAds);
}

void AdManager::onActivate()
{
    SystemBaseClass::onActivate();
    maxAd_->onActivate();
    // The constructor installs a watcher and setNetworkWatcher() only replaces it, so the pointer
    // is used without a test.
    networkWatcher_->dispatchEvent(NetworkWatcher::TIMER_START);
}

void AdManager::onDeactivate()
{
    SystemBaseClass::onDeactivate();
    networkWatcher_->dispatchEvent(NetworkWatcher::TIMER_STOP);
}

void AdManager::reset()
{
    // Only pacing starts again here. The modes, the remembered banner and rectangle wishes and the
    // stored view counts keep their values.
    zengamenCnt = 0;
    resetInterAdCondition();
    networkWatcher_->dispatchEvent(NetworkWatcher::TIMER_RESET);
}

// The server names the version that the store is reviewing. That version shows no placements and no prompts.
void AdManager::checkSinsaMode()
{
    if (!Device{context_.platform.system}.isIos()) {
        logInfo("CheckSinsaMode() @ iOS ではないので審査モード OFF にします。");
        return;
    }
    sinsaApi_ = std::make_unique<ApiHelper>(context_.runtime, context_.platform.http,
                                            context_.platform.system, "VozudOduroRad", true);
    // Set before the request is sent. Until a reply is handled, isSinsaMode_ keeps its initial
    // false.
    sinsaApi_->successHandler = [this](const std::string& reply) { takeSinsaReply(reply); };
    sinsaApi_->setUrl(Url::https(context_.app.settings.domain, "/api_v1/get_shinsei.php",
                                 {{"app_id", std::to_string(AppState::appID)}}),
                      {.timeout = std::chrono::seconds{30}, .retryDelay = std::chrono::seconds{30}});
    sinsaApi_->sendRequest();
}

void AdManager::takeSinsaReply(std::string reply)
{
    // What is left once the prefix is cut out must equal the app version exactly. With version
    // 1.2.0, "sinsei_v_no=1.2.0" leaves "1.2.0" and turns the mode on, while "sinsei_v_no=1.1.0"
    // turns it off. The reply is taken by value because erase() changes it.
    constexpr std::string_view prefix = "sinsei_v_no=";
    if (const auto at = reply.find(prefix); at != reply.npos) {
        isSinsaMode_ = reply.erase(at, prefix.size()) == context_.platform.system.appVersion();
    } else {
        logWarning("sinsaApiSuccessHandler() @ 受信データが不正です。");
        // A reply without the prefix, an empty one included, counts as store review and so stops
        // the placements.
        isSinsaMode_ = true;
    }
    logInfo(fmt::format("sinsaApiSuccessHandler() @ 審査モードは {} です。", isSinsaMode_ ? "ON" : "OFF"));
    // The idle interstitial may have been switched on while the reply was on its way. Without an
    // overlay this does nothing.
    if (!adsWanted())
        setHouchiOn(false);
    sinsaApi_->dispose();
}

// Read from the store at each call and cached nowhere, so a change of mode takes effect at the
// next check. A missing key reads as false.
bool AdManager::isNoAdMode() const
{
    return getFromDB(noAdsKey, false).toBool();
}

// The flag is set first, then everything is closed. With both rectangle slots wanted,
// closeRectan() hands the rectangle to the overlay's slot, and closeInterAdRectan() then finds
// neither wanted and hides it. The closes also forget the wishes, so a screen has to ask again
// once the mode is off.
void AdManager::enableNoAdsMode()
{
    logInfo("enableNoAdsMode() @ 広告非表示モード ON");
    setForDB(noAdsKey, true, true);
    closeFooter();
    closeHeader();
    closeRectan();
    closeInterAdRectan();
}

void AdManager::disableNoAdsMode()
{
    logInfo("disableNoAdsMode() @ 広告非表示モード OFF");
    setForDB(noAdsKey, false, true);
    unHideAllAds();
}

void AdManager::enableAdFailureMode(bool enable)
{
    isAdFailureMode_ = enable;
    // Closing and asking again lets the new mode decide: when it is on, the second call refuses
    // and the wish stays dropped. The edge is copied because closeBanner() clears wantedBanner_.
    // The rectangle returns to the centre and width its slot last held.
    if (const auto edge = wantedBanner_) {
        closeBanner(*edge);
        showBanner(*edge);
    }
    if (isShownRectan()) {
        closeRectan();
        showRectan();
    }
}

bool AdManager::isReadyFooter() const
{
    return maxAd_->isReadyBanner() && !isAdFailureMode_;
}

void AdManager::showBanner(Edge edge)
{
    if (!placementsAllowed())
        return;
    wantedBanner_ = edge;
    if (isShownInterAdMC())
        return; // closing the overlay brings it up
    // The adapter is told only when the edge changes, and bannerEdge_ starts at the bottom. A
    // first footer makes no call, a header then passes true, a second header makes no call, and a
    // footer after it passes false.
    if (std::exchange(bannerEdge_, edge) != edge)
        maxAd_->setUseHeaderBanner(edge == Edge::top);
    maxAd_->showBanner();
}

void AdManager::closeBanner(Edge edge)
{
    if (wantedBanner_ == edge)
        wantedBanner_.reset();
    maxAd_->hideBanner();
}

bool AdManager::isReadyRectan() const
{
    return maxAd_->isReadyMRec() && !isAdFailureMode_;
}

// The target is measured once, at the call, so a target that moves later has to be shown again.
// One whose left side is at 100 and whose width is 300 gives a centre x of 250. A refused request
// stores nothing, not even the position.
void AdManager::showIn(Slot& slot, const DisplayObject* targetObj)
{
    if (!placementsAllowed())
        return;
    if (targetObj) {
        const Rect area = targetObj->worldBounds();
        slot.centre = area.centre();
        slot.width = area.width;
    }
    slot.wanted = true;
    placeRectangle(slot);
}

// Both slots share one native rectangle, so it is hidden only when the other slot does not want
// it. When the overlay lets go while a screen still wants it, it moves back to the screen's place.
void AdManager::closeIn(Slot& slot, const Slot& other)
{
    slot.wanted = false;
    if (other.wanted)
        placeRectangle(other);
    else
        maxAd_->hideMRec();
}

void AdManager::placeRectangle(const Slot& slot)
{
    // The centre loses its fraction here: 187.5 becomes 187.
    maxAd_->showMRec(slot.width, int(slot.centre.x), int(slot.centre.y));
}

void AdManager::hideAllAds()
{
    maxAd_->hideBanner();
    maxAd_->hideMRec();
}

void AdManager::unHideAllAds()
{
    // The overlay's wish comes first: while it stands, the banner and the screen's rectangle stay
    // hidden.
    if (overlaySlot_.wanted)
        return placeRectangle(overlaySlot_);
    if (wantedBanner_)
        maxAd_->showBanner();
    if (screenSlot_.wanted)
        placeRectangle(screenSlot_);
}

// The stop callback of a page brings hidden ads back, so the pages are closed first and the banner
// and rectangle after them.
void AdManager::closeAllAdsAndJisha()
{
    closeJishaZengamen();
    closeJishaWall();
    closeInterAdMC();
    closeFooter();
    closeHeader();
    closeRectan();
}

// The game can be played without a network, so the watcher that never objects is installed whatever the
// interval.
void AdManager::setNetworkWatcher(bool isRegularNetworkCheck, SceneClass failedSceneClass,
                                  int /*intervalSec*/)
{
    networkWatcher_->dispose();
    networkWatcher_ = std::make_unique<DummyNetworkWatcher>();
    isRegularNetworkCheck_ = isRegularNetworkCheck;
    failedSceneClass_ = failedSceneClass;
    networkErrorPop_ = std::make_shared<DefaultNetworkErrorPop>(context_.runtime.library());
    networkErrorPop_->addOnCloseFunction([this] {
        // The flag stops a second run if the change of scene closes the popup again.
        // failedSceneClass_ is set before the popup exists and never cleared, so it can be
        // dereferenced.
        if (std::exchange(transitioningFailedScene_, true))
            return;
        context_.hooks.toScene(*failedSceneClass_);
        networkWatcher_->sendRequest();
        transitioningFailedScene_ = false;
    });
}

bool AdManager::isNetworkReachable() const
{
    return networkWatcher_->isNetworkReachable();
}

void AdManager::openNetworkErrorPop(DisplayObject& mc_scene, int x, int y)
{
    if (!networkErrorPop_)
        return;
    // The popup joins the given scene at each call but is opened only when closed, so x and y have
    // no effect on one that is already open.
    mc_scene.addChild(networkErrorPop_);
    if (!networkErrorPop_->isOpen())
        networkErrorPop_->open(x, y);
}

bool AdManager::isOpenNetworkErrorPop() const
{
    return networkErrorPop_ && networkErrorPop_->isOpen();
}

void AdManager::_adStopAll()
{
    logWarning("_adStopAll() @ 古い広告ストップオールが呼ばれた。");
    closeAllAdsAndJisha();
}

void AdManager::_adActiveAll()
{
    logWarning("_adActiveAll() @ 古い広告復帰オールが呼ばれた。");
    unHideAllAds();
}

void AdManager::_adChudanAll()
{
    logWarning("_adChudanAll() @ 古い広告中断オールが呼ばれた。");
    hideAllAds();
}

void AdManager::_adReloadAll()
{
    logWarning("_adReloadAll() @ 古い広告リロードオールが呼ばれた。");
}

} // namespace sorabi
