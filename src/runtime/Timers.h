#pragma once

#include "runtime/Signal.h"

#include <chrono>
#include <map>
#include <optional>

namespace sorabi {

/// Timers that fire in the order of their times, and equal ones in the order of their starts.
class Timers {
public:
    using Time = std::chrono::microseconds;

    /// With an interval the timer repeats; one that has fallen behind skips the calls that it missed.
    Subscription start(Time due, std::optional<Time> interval, std::function<void()> callback);
    /// Timers that the callbacks start wait for the next run.
    void runDue(Time now);
    std::optional<Time> next() const;

private:
    struct Timer : Subscription::Slot {
        std::optional<Time> interval;
        std::function<void()> callback;
    };

    std::multimap<Time, std::weak_ptr<Timer>> queue_;
};

} // namespace sorabi
