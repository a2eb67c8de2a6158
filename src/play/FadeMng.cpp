/*
 * Raises a cover's alpha over a scene and lowers it again, one step per fadeloop call. fadeStart
 * sets the speed, the peak and the pause point, and fadeloop then walks fadeMode from
 * FADE_MODE_START round to FADE_MODE_NON. Modes that last a single tick are seen by reading
 * GetFadeMode after each call.
 */
#include "play/FadeMng.h"

#include "runtime/Clip.h"

#include <string_view>

namespace sorabi {

using enum FadeMode;

namespace {

constexpr std::string_view thinning = "thinning";

} // namespace

FadeMng::FadeMng(DisplayObject& cover) : fadeMC(cover)
{
    fadeMC.hide();
}

FadeMng::FadeMng(Clip& cover) : FadeMng(static_cast<DisplayObject&>(cover))
{
    if (cover.frameOf(thinning))
        thinningCover = &cover;
}

void FadeMng::fadeStart(double step, double top, double startPoint)
{
    // FADE_MODE_END still counts as running: a new fade is accepted only after one more fadeloop.
    if (fadeMode != FADE_MODE_NON)
        return;
    fadeSpeed = step;
    fadeMax = top;
    animStartPoint = startPoint;
    fadeMode = FADE_MODE_START;
    fadeMC.setAlpha(0);
    fadeMC.show();
    if (thinningCover)
        thinningCover->gotoAndPlay(1);
}

void FadeMng::fadeloop()
{
    switch (fadeMode) {
    case FADE_MODE_NON:
        break;
    case FADE_MODE_START:
        moveAlpha(fadeSpeed);
        fadeMode = FADE_MODE_UP;
        break;
    case FADE_MODE_UP:
        rise();
        break;
    case FADE_MODE_RETURN:
        fadeMode = FADE_MODE_DOWN;
        break;
    case FADE_MODE_DOWN:
        // With the default values the cover falls from 1.5 to 0.7 in about 16 ticks, rests for one
        // tick, then goes on down.
        if (moveAlpha(-fadeSpeed) <= animStartPoint)
            fadeMode = FADE_MODE_ANIMSTART;
        break;
    case FADE_MODE_ANIMSTART:
        fadeMode = FADE_MODE_DOWN2;
        break;
    case FADE_MODE_DOWN2:
        if (moveAlpha(-fadeSpeed) <= 0) {
            fadeMC.setAlpha(1);
            fadeMC.hide();
            fadeMode = FADE_MODE_END;
        }
        break;
    case FADE_MODE_END:
        fadeMode = FADE_MODE_NON;
        break;
    }
}

void FadeMng::rise()
{
    constexpr double mostlyCovered = 0.7;
    if (moveAlpha(fadeSpeed) >= fadeMax) {
        // The last step can overshoot: steps of 0.4 towards a top of 1 reach 1.2, which is cut
        // back to 1.
        fadeMC.setAlpha(fadeMax);
        fadeMode = FADE_MODE_RETURN;
        if (thinningCover)
            thinningCover->gotoAndPlay(thinning);
    }
    if (fadeMC.alpha() >= mostlyCovered)
        isFadeAlpha = true;
}

double FadeMng::moveAlpha(double by)
{
    fadeMC.setAlpha(fadeMC.alpha() + by);
    return fadeMC.alpha();
}

} // namespace sorabi
