/*
 * Counts frames in windows of a fixed frame number and passes when a window fills in time or
 * patience runs out.
 */
#include "app/FrameRateGate.h"

#include <cmath>

namespace sorabi {

// At 30 fps, a share of 0.8 over 1 second needs 24 frames.
FrameRateGate::FrameRateGate(const Clock& clock, Demand demand, int fps)
    : clock_(clock), framesNeeded_(std::trunc(fps * demand.seconds) * demand.share), window_(demand.seconds),
      waitingSince_(clock.uptimeMs()), fpsCheckTime_(waitingSince_)
{
}

void FrameRateGate::judge()
{
    const Milliseconds now = clock_.uptimeMs();
    const bool windowFull = fpsCnt_ >= framesNeeded_;
    passed_ = (windowFull && now - fpsCheckTime_ <= window_) || now - waitingSince_ >= patience;
    if (windowFull) {
        fpsCnt_ = 0;
        fpsCheckTime_ = now;
    }
}

} // namespace sorabi
