#pragma once

#include "platform/Clock.h"

namespace sorabi {

/// Holds a scene change until the machine delivers enough frames again, so that a new scene does not start
/// with a stutter. It gives way in the end, so that a slow machine is never left behind the curtain.
class FrameRateGate {
public:
    /// This share of the nominal frames within this time.
    struct Demand {
        double share = 0;
        double seconds = 0;
    };

    static constexpr Milliseconds patience{5000};

    FrameRateGate(const Clock& clock, Demand demand, int fps);

    void countFrame() { ++fpsCnt_; }
    /// Passes, or starts a new window, once enough frames are counted.
    void judge();
    bool passed() const { return passed_; }
    /// Time spent paused says nothing about the machine.
    void renewPatience() { waitingSince_ = clock_.uptimeMs(); }

private:
    const Clock& clock_;
    double framesNeeded_;
    std::chrono::duration<double> window_;
    Milliseconds waitingSince_;
    Milliseconds fpsCheckTime_;
    int fpsCnt_ = 0;
    bool passed_ = false;
};

} // namespace sorabi
