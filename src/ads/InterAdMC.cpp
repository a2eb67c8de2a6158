/*
 * Runs a panel that shows an advertisement at a break or after an idle spell. Showing it mutes the
 * sound, hides the other advertisements and asks the manager for the rectangle; closing it undoes
 * these steps. While idle watching is on, frames without pointer input are counted, and enough of
 * them open the panel. The derived clip calls setup() to supply the dummy, the close button and
 * the time limit.
 */
#include "ads/InterAdMC.h"

#include "ads/AdManager.h"
#include "base/Log.h"
#include "runtime/Runtime.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr std::string_view logName = "BaseInterAdMC";
constexpr int breakFrame = 1;
constexpr int idleFrame = 2;

} // namespace

BaseInterAdMC::BaseInterAdMC(const AdContext& context, AdManager& adManager, std::string_view symbol)
    : Clip(context.runtime.library(), symbol), context_(context), adManager_(adManager)
{
    setName(std::string{symbol});
    hide();
    stop();
}

void BaseInterAdMC::setup(const DisplayObject& adDummy, DisplayObject& closeButton, int defaultHouchiSec)
{
    // Time is kept in frames: 60 seconds at 30 frames a second is 1800.
    houchiFrameLimit_ = defaultHouchiSec * context_.app.fps;
    adDummy_ = &adDummy;
    closeTap_ = closeButton.on(PointerEvent::Type::release, [this](const PointerEvent&) { onCloseButton(); });
}

bool BaseInterAdMC::isReadyAd() const
{
    return adManager_.isReadyInterAdRectan();
}

void BaseInterAdMC::show(InterAdType interAdType)
{
    // A repeated call only mutes the sound again.
    if (std::exchange(isShown_, true))
        return context_.hooks.muteSound(true);
    adManager_.callInterAdStartCallback(false, interAdType);
    changeDispType(interAdType);
    adManager_.closeJishaWall();
    adManager_.closeJishaZengamen();
    context_.hooks.muteSound(true);
    adManager_.hideAllAds();
    adManager_.showInterAdRectan(adDummy_);
    setVisible(true);
    keepTop();
}

void BaseInterAdMC::close()
{
    if (!std::exchange(isShown_, false))
        return;
    hide();
    // Moved to the bottom of the root, not removed from it.
    context_.root.addChildAt(shared_from_this(), 0);
    context_.hooks.muteSound(false);
    adManager_.closeInterAdRectan();
    adManager_.unHideAllAds();
    adManager_.callInterAdEndCallback();
    adManager_.resetInterAdCondition();
}

void BaseInterAdMC::setHouchi(bool on, int sec)
{
    isEnabledHouchi_ = on;
    resetHouchiTime();
    // -1 keeps the limit already set.
    if (sec != -1) {
        Log::logInfo(logName, fmt::format("放置判定時間を変更します。新しい秒数は {} 秒です。", sec));
        houchiFrameLimit_ = sec * context_.app.fps;
    }
    // Dropping the old listeners first keeps a repeated call from counting each frame twice.
    idleWatch_.clear();
    if (!on || adManager_.isSinsaMode() || adManager_.isNoAdMode())
        return Log::logInfo(logName, "放置時チェックを OFF にしました。");

    Log::logInfo(logName, "放置時チェックを ON にしました。");
    for (const auto input : {PointerEvent::Type::click, PointerEvent::Type::move})
        idleWatch_.add(context_.root.on(input, [this](const PointerEvent&) { resetHouchiTime(); }));
    idleWatch_.add(context_.runtime.onFrame([this] { countIdleFrame(); }));
}

void BaseInterAdMC::countIdleFrame()
{
    // These states hold the count where it is and do not reset it.
    if (isShown_ || context_.app.chudanFlg || !isReadyAd() || adManager_.isShownJishaZengamen())
        return;
    if (++houchiFrameCount_ >= houchiFrameLimit_) {
        resetHouchiTime();
        show(InterAdType::HOUCHI);
    }
}

InterAdMC::InterAdMC(const AdContext& context, AdManager& adManager)
    : BaseInterAdMC(context, adManager, "InterAdMC")
{
    setup(child("ad_dummy"), child("close_btn"));
}

void InterAdMC::changeDispType(InterAdType interAdType)
{
    gotoAndStop(interAdType == InterAdType::HOUCHI ? idleFrame : breakFrame);
}

} // namespace sorabi
