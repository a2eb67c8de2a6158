#pragma once

#include "runtime/Clip.h"

#include <chrono>
#include <functional>

namespace sorabi {

/// How an ending runs from its first frame to the result popup. A stage says so as it begins the ending:
///
///     beginBadEnding(2, bad2_chara).lasts(15s);
///     beginClear(clearAnim).fadesTo(clearAnim_after).endsBeforeLast(17);
///
/// One that is given no end runs until the stage calls `finishEnding`.
class Ending {
public:
    /// Passes to an after-scene under the stage's cover, which starts to rise that many frames before the
    /// ending clip's last.
    Ending& fadesTo(Clip& afterScene, int framesBeforeLast = 1)
    {
        afterScene_ = &afterScene;
        fadeLead_ = framesBeforeLast;
        return *this;
    }
    /// Ends after this much play, counted from the next tick.
    Ending& lasts(std::chrono::seconds duration)
    {
        duration_ = duration;
        return *this;
    }
    /// Ends that many frames before the last of its after-scene, or of its clip when it has none.
    Ending& endsBeforeLast(int frames)
    {
        endLead_ = frames;
        return *this;
    }
    /// Runs on the tick on which it ends, which is the one before the end tag is posted.
    Ending& then(std::function<void()> action)
    {
        atEnd_ = std::move(action);
        return *this;
    }

private:
    friend class STAGE_BASE;

    Clip* clip_ = nullptr;
    Clip* afterScene_ = nullptr;
    int fadeLead_ = 1;
    std::optional<std::chrono::seconds> duration_;
    std::optional<int> endLead_;
    std::function<void()> atEnd_;
    int ticks_ = 0;
};

} // namespace sorabi
