#pragma once

#include "platform/Clock.h"

namespace sorabi {

/// A clock that moves only when told to, so that a run can be repeated exactly.
class VirtualClock : public Clock {
public:
    std::chrono::microseconds uptime() const override { return uptime_; }
    WallTime now() const override { return start_ + uptimeMs(); }

    void advance(std::chrono::microseconds by) { uptime_ += by; }
    /// Moves on by 1/24 s, spreading the remainder so that 24 frames make exactly one second.
    void advanceFrame()
    {
        const auto elapsed = [](long frames) { return std::chrono::microseconds{frames * 1'000'000 / 24}; };
        advance(elapsed(frames_ + 1) - elapsed(frames_));
        ++frames_;
    }
    /// Sets the calendar without moving the uptime, as a player can.
    void setNow(WallTime time) { start_ = time - uptimeMs(); }

private:
    WallTime start_{std::chrono::sys_days{std::chrono::year{2025} / 4 / 1} + std::chrono::hours{3}};
    std::chrono::microseconds uptime_{0};
    long frames_ = 0;
};

} // namespace sorabi
