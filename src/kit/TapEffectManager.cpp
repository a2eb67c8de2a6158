/*
 * Plays a short animation where the player clicks, from a pool of clips made once and reused. A
 * click only notes its position; the next `playLoop` first retires finished ripples and then
 * starts one, so a ripple that ends in that frame can serve the tap. Visibility marks a clip as in
 * use.
 */
#include "kit/TapEffectManager.h"

#include "kit/McUtil.h"
#include "runtime/Runtime.h"

#include <algorithm>

namespace sorabi {
namespace {

constexpr double parkedX = 2000;

} // namespace

EffectMC::EffectMC(Library& library) : Clip(library, "EffectMC")
{
    McUtil::disableTap(*this);
    stopAnim();
}

void EffectMC::startAnim(Point position)
{
    gotoAndStop(1);
    McUtil::playAllMovieClips(*this);
    setPosition(position);
    show();
    bringToFront();
}

void EffectMC::stopAnim()
{
    hide();
    gotoAndStop(totalFrames());
    McUtil::stopAllMovieClips(*this);
    setX(parkedX);
}

void EffectMC::playLoop()
{
    // An idle ripple also rests on its last frame, so the visibility test keeps it from being
    // stopped again in every frame.
    if (isDisp() && onLastFrame())
        stopAnim();
}

TapEffectManager::TapEffectManager(Runtime& runtime, DisplayObject& root,
                                   std::function<bool()> checkEffectDispCondition, bool enable)
    : runtime_(runtime), root_(root), checkEffectDispCondition_(std::move(checkEffectDispCondition))
{
    for (int slot = 0; slot < TAP_EFFECT_MAX; ++slot)
        root.addChild(effects_.emplace_back(std::make_shared<EffectMC>(runtime.library())));
    if (enable)
        effectEnable();
}

TapEffectManager::~TapEffectManager()
{
    for (const auto& effect : effects_)
        effect->removeFromParent();
}

void TapEffectManager::effectEnable()
{
    frames_ = runtime_.onFrame([this] { playLoop(); });
    // Only the latest click before a frame is kept. Its screen position is used unchanged as a
    // position in `root_`, so the two coordinate systems must coincide.
    clicks_ =
        root_.on(PointerEvent::Type::click, [this](const PointerEvent& event) { tapPos_ = event.screen; });
}

void TapEffectManager::effectDisable()
{
    frames_.cancel();
    clicks_.cancel();
    effectAllStop();
}

void TapEffectManager::effectAllStop()
{
    for (const auto& effect : effects_)
        effect->stopAnim();
}

void TapEffectManager::playLoop()
{
    // The tap is taken out before the condition is asked, so one refused now does not turn up
    // later.
    const auto tap = std::exchange(tapPos_, std::nullopt);
    for (const auto& effect : effects_)
        effect->playLoop();
    if (!tap || !checkEffectDispCondition_())
        return;
    // When the whole pool is in use, the tap is dropped.
    if (const auto idle = std::ranges::find(effects_, false, &EffectMC::isDisp); idle != effects_.end())
        (*idle)->startAnim(*tap);
}

} // namespace sorabi
