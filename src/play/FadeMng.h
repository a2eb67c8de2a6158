#pragma once

#include "runtime/DisplayObject.h"

namespace sorabi {

class Clip;

enum class FadeMode {
    FADE_MODE_NON,
    FADE_MODE_START,
    FADE_MODE_UP,
    FADE_MODE_RETURN, ///< One tick at the top: the moment to swap what the cover hides.
    FADE_MODE_DOWN,
    FADE_MODE_ANIMSTART, ///< One tick on the way down: the moment to start what has been revealed.
    FADE_MODE_DOWN2,
    FADE_MODE_END, ///< One tick after the cover has gone.
};

/// Fades a cover in over a scene and out again. The part of the rise above alpha 1 is a hold at full cover.
class FadeMng {
public:
    /// Hides the cover.
    explicit FadeMng(DisplayObject& cover);
    /// A cover that says what happens, as a time skip's clock and caption do, may let its words go before the
    /// scene shows through: when it has a frame labelled "thinning", it plays from its first frame as it
    /// rises, and from that label once what it hides has changed.
    explicit FadeMng(Clip& cover);

    /// Ignored while a fade runs.
    void fadeStart(double step = 0.05, double top = 1.5, double startPoint = 0.7);
    void fadeloop();
    FadeMode GetFadeMode() const { return fadeMode; }

    /// Set on every rising tick on which the cover hides most of the scene. Only its reader clears it.
    bool isFadeAlpha = false;

private:
    void rise();
    double moveAlpha(double by);

    DisplayObject& fadeMC;
    /// The cover, when it has words to let go before it thins.
    Clip* thinningCover = nullptr;
    FadeMode fadeMode = FadeMode::FADE_MODE_NON;
    double fadeSpeed = 0;
    double fadeMax = 0;
    double animStartPoint = 0;
};

} // namespace sorabi
