#pragma once

#include <chrono>

namespace sorabi {

/// Says when the next frame is due. Deadlines are counted from one origin, so that small delays never add up;
/// after a stall the count starts afresh, so that the game never catches up in a burst.
class FramePacer {
public:
    using Time = std::chrono::microseconds;

    enum class Frame {
        notDue,
        tickAndDraw,
        /// Late: leaving out one picture wins the time back.
        tickOnly,
    };

    FramePacer(int framesPerSecond, Time now) : framesPerSecond_(framesPerSecond), origin_(now) {}

    Time nextFrame() const { return origin_ + Time{std::chrono::seconds{frames_}} / framesPerSecond_; }
    /// What to do now. A frame that is due counts as done.
    Frame take(Time now);

private:
    int framesPerSecond_;
    Time origin_;
    long frames_ = 0;
    bool skippedLast_ = false;
};

} // namespace sorabi
