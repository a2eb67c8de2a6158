/*
 * Turns presses into ripples drawn from a reusable pool. The pointer listeners only record a
 * request and a point; tapEffectLoop, called once per frame, starts the ripple and advances the
 * running ones. Visibility doubles as the busy flag, so a ripple that hides itself is free again.
 */
#include "play/TapMC.h"

#include "app/Main.h"
#include "kit/McUtil.h"
#include "kit/MyClickManager.h"

#include <algorithm>
#include <cmath>

namespace sorabi {
namespace {

constexpr double SCALE_MIN = 0.2;
constexpr double SCALE_MAX = 0.7;
constexpr std::size_t poolSize = 31;

} // namespace

TapMC::TapMC(Main& main) : Clip(main.library(), "TapMC"), STAT_MAX(main.fps)
{
    McUtil::disableTap(*this);
    hide();
}

void TapMC::_start(Point screen)
{
    statCnt = 0;
    setPosition(screen);
    setScale(SCALE_MIN);
    setAlpha(1);
    show();
}

void TapMC::_loop()
{
    if (!isStat())
        return;
    if (statCnt == STAT_MAX) {
        hide();
        return;
    }
    ++statCnt;
    setScale(std::lerp(SCALE_MIN, SCALE_MAX, double(statCnt) / STAT_MAX));
    // At 60 fps half is 30, so counts 30 to 59 each take off 1/30 and reach 0; max keeps count 60
    // from going below it.
    if (const double half = STAT_MAX / 2.0; statCnt >= half)
        setAlpha(std::max(0.0, alpha() - 1 / half));
}

TapRipples::TapRipples(Main& main, DisplayObject& layer, DisplayObject& stage) : main_(main), layer_(layer)
{
    McUtil::disableTap(layer);
    // A press only arms the request, and the next move or release supplies the point. Moves
    // without a press update the point but ask for nothing. The listeners capture this, so the
    // object must stay in place while they can fire.
    const auto pressed = [this](const PointerEvent&) { tapFlg = Request::pressed; };
    const auto placed = [this](const PointerEvent& event) {
        tapMCPoint = event.screen;
        if (tapFlg == Request::pressed)
            tapFlg = Request::due;
    };
    main.myClickManager().addEventListenerDownUp(stage, pressed, placed);
    main.myClickManager().addEventListenerMove(stage, placed);
}

void TapRipples::tapEffectLoop()
{
    // One request is held at a time, so presses that come faster than the ticks share a ripple.
    if (tapFlg == Request::due) {
        tapFlg = Request::none;
        if (TapMC* ripple = idleRipple())
            ripple->_start(tapMCPoint);
    }
    for (TapMC* ripple : TAP_ARR)
        ripple->_loop();
}

TapMC* TapRipples::idleRipple()
{
    const auto idle = std::ranges::find(TAP_ARR, false, &TapMC::isStat);
    if (idle != TAP_ARR.end())
        return *idle;
    // The pool grows on demand up to 31; with all of them busy the press gets no ripple.
    return TAP_ARR.size() < poolSize ? TAP_ARR.emplace_back(&layer_.add<TapMC>(main_)) : nullptr;
}

} // namespace sorabi
