/*
 * Chooses between ticking, drawing and waiting by how late a call comes after the next deadline.
 */
#include "host/FramePacer.h"

namespace sorabi {

FramePacer::Frame FramePacer::take(Time now)
{
    const Time lateness = now - nextFrame();
    if (lateness < Time::zero())
        return Frame::notDue;

    const Time period = Time{std::chrono::seconds{1}} / framesPerSecond_;
    const bool stalled = lateness >= period;
    if (stalled) {
        origin_ = now;
        frames_ = 0;
    }
    ++frames_;

    // At 60 frames a second, a delay of 5556 to 16665 µs skips the picture, but never twice
    // running.
    skippedLast_ = !stalled && !skippedLast_ && lateness > period / 3;
    return skippedLast_ ? Frame::tickOnly : Frame::tickAndDraw;
}

} // namespace sorabi
