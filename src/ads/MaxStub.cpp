/*
 * Imitates the advertisement formats with views on a layer of its own in the display root, and
 * reports through onStatus_ in the payload form that MaxEvent::parse reads. Interstitial and
 * rewarded advertisements share one video view, whose closing callback sends the final events. The
 * rewarded load counts frames before it reports. Show and hide calls for a banner or rectangle do
 * nothing until the matching create call has made the view.
 */
#include "ads/MaxStub.h"

#include "runtime/Runtime.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

// On a stage 1000 high, a banner of 100 has 900 to spare and stands at 0, 450 or 900.
double bannerTop(MaxAdViewPosition position, double bannerHeight)
{
    const double spare = AppState::stageHeight - bannerHeight;
    switch (position) {
    case MaxAdViewPosition::TOP_CENTER:
        return 0;
    case MaxAdViewPosition::CENTERED:
        return spare / 2;
    case MaxAdViewPosition::BOTTOM_CENTER:
        return spare;
    default:
        throw std::invalid_argument(
            fmt::format("Not supported ad position. adPosition: {}", getPosition(position)));
    }
}

} // namespace

// The waiting time is fixed here as a number of frames: 5 seconds at 30 frames per second make
// 150.
MaxStub::MaxStub(const AdContext& context, Extensions::StatusHandler onStatus, int rewardedLoadingSec,
                 double adScale)
    : context_(context), onStatus_(std::move(onStatus)), loadingFrames_(context.app.fps * rewardedLoadingSec),
      adScale_(adScale), layer_(std::make_shared<DisplayObject>(AD_LAYER_NAME))
{
    layer_->setTakesTaps(false);
    context_.runtime.root().addChild(layer_);
}

MaxStub::~MaxStub()
{
    layer_->removeFromParent();
}

void MaxStub::send(std::string_view code, const std::string& unitId)
{
    onStatus_(std::string{code}, "AdUnitID:" + unitId);
}

void MaxStub::raise(DisplayObject::Ptr view)
{
    layer_->addChild(std::move(view));
    // Brings the whole layer forward, since the game may have added to the root after the layer
    // was put there.
    layer_->bringToFront();
}

void MaxStub::initialize()
{
    // Set before the event, so that a listener that asks isInitialized() already gets true.
    initialized_ = true;
    send(MaxEvent::DID_INITIALIZE_SDK, noUnit);
}

void MaxStub::makeVideoView()
{
    if (!video_)
        video_ = std::make_shared<MaxStubVideoAdView>(context_.runtime);
}

void MaxStub::initInterstitialAd(const std::string& unitId)
{
    interstitialId_ = unitId;
    makeVideoView();
}

void MaxStub::loadInterstitialAd()
{
    send(MaxEvent::DID_LOAD, interstitialId_);
}

bool MaxStub::showInterstitialAd()
{
    return showVideo("ダミー動画インタースティシャル", interstitialId_, false);
}

void MaxStub::initRewardedAd(const std::string& unitId)
{
    rewardedId_ = unitId;
    makeVideoView();
}

void MaxStub::loadRewarded()
{
    rewardedLoaded_ = false;
    // A call during a running load does not start the count again.
    if (!loading_.active())
        loading_ = context_.runtime.onFrame([this] { countLoadingFrame(); });
}

void MaxStub::countLoadingFrame()
{
    if (++framesWaited_ < loadingFrames_)
        return;
    // The counter, the subscription and the flag are settled before the event goes out, so a
    // listener may call showRewardedAd() or loadRewarded() from within it. With the old
    // subscription still active, such a load would not start.
    framesWaited_ = 0;
    loading_.cancel();
    rewardedLoaded_ = true;
    send(MaxEvent::DID_LOAD, rewardedId_);
}

bool MaxStub::showRewardedAd()
{
    return showVideo("ダミー動画リワード", rewardedId_, true);
}

bool MaxStub::showVideo(std::string_view title, const std::string& unitId, bool rewarded)
{
    using Ending = MaxStubVideoAdView::Ending;
    if (!video_)
        return false;
    // The unit is captured by value because the callback runs long after this call, when the
    // stored id may have changed.
    video_->open(title, unitId, rewarded, [this, unitId, rewarded](Ending ending) {
        // A rewarded advertisement is used up however it ends, and the listeners of the events
        // below must already find it not ready.
        if (rewarded)
            rewardedLoaded_ = false;
        video_->removeFromParent();
        send(ending == Ending::failed ? MaxEvent::DID_FAIL_TO_DISPLAY : MaxEvent::DID_HIDE, unitId);
        // The reward comes after didHide, so a listener must not take didHide to mean that no
        // reward will follow. A failed video sends neither.
        if (ending == Ending::rewarded)
            send(MaxEvent::DID_REWARD_USER, unitId);
    });
    raise(video_);
    send(MaxEvent::DID_DISPLAY, unitId);
    return true;
}

void MaxStub::createMRec(const std::string& unitId)
{
    mrecId_ = unitId;
    // A repeated call keeps the existing view and sends the load event again.
    if (!mrec_)
        mrec_ = std::make_shared<MaxStubAdView>(context_.runtime.library(), "ダミーレクタン広告", unitId,
                                                adScale_);
    send(MaxEvent::DID_LOAD, mrecId_);
}

void MaxStub::updateMRecPosition(double widthFraction, int centreX, int centreY)
{
    if (mrec_)
        mrec_->place({double(centreX), double(centreY)}, AppState::stageWidth * widthFraction);
}

void MaxStub::showMRec()
{
    if (!mrec_)
        return;
    raise(mrec_);
    send(MaxEvent::DID_AD_EXPANDED, mrecId_);
}

void MaxStub::hideMRec()
{
    if (!mrec_)
        return;
    mrec_->removeFromParent();
    send(MaxEvent::DID_AD_COLLAPSED, mrecId_);
}

void MaxStub::destroyMRec()
{
    // The member is emptied first, so a second call finds nothing to do. Unlike hideMRec() this
    // sends no event.
    if (const auto view = std::exchange(mrec_, nullptr))
        view->removeFromParent();
}

void MaxStub::createBanner(const std::string& unitId, MaxAdViewPosition position)
{
    bannerId_ = unitId;
    if (!banner_)
        banner_ = std::make_shared<MaxStubBannerAdView>(context_.runtime, Random{context_.platform.system},
                                                        "ダミーバナー広告", unitId, adScale_);
    banner_->setPosition({0, bannerTop(position, banner_->adHeight())});
    send(MaxEvent::DID_LOAD, bannerId_);
}

void MaxStub::showBanner()
{
    if (!banner_)
        return;
    raise(banner_);
    banner_->startAutoChange();
    send(MaxEvent::DID_AD_EXPANDED, bannerId_);
}

void MaxStub::hideBanner()
{
    if (!banner_)
        return;
    banner_->removeFromParent();
    // The timer would otherwise go on changing the layout of a banner that is not on the screen;
    // showBanner() starts it again.
    banner_->stopAutoChange();
    send(MaxEvent::DID_AD_COLLAPSED, bannerId_);
}

void MaxStub::destroyBanner()
{
    if (const auto view = std::exchange(banner_, nullptr))
        view->removeFromParent();
}

} // namespace sorabi
