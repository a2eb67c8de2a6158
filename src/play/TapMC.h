#pragma once

#include "runtime/Clip.h"

namespace sorabi {

class Main;

/// One ripple: it grows for a second, and fades over the second half of that.
class TapMC : public Clip {
public:
    explicit TapMC(Main& main);

    void _start(Point screen);
    void _loop();
    bool isStat() const { return visible(); }

private:
    const int STAT_MAX;
    int statCnt = 0;
};

/// Draws a ripple for each press on the stage, where the finger first moves or lifts.
class TapRipples {
public:
    TapRipples(Main& main, DisplayObject& layer, DisplayObject& stage);
    TapRipples(const TapRipples&) = delete;
    TapRipples& operator=(const TapRipples&) = delete;

    void tapEffectLoop();

private:
    enum class Request { none, pressed, due };

    TapMC* idleRipple();

    Main& main_;
    DisplayObject& layer_;
    std::vector<TapMC*> TAP_ARR;
    Request tapFlg = Request::none;
    Point tapMCPoint;
};

} // namespace sorabi
