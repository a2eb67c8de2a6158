/*
 * Counts uptime on the steady clock from the making of the object, and takes the calendar from the
 * system clock, so that setting the machine's date does not disturb the uptime.
 */
#pragma once

#include "platform/Clock.h"

namespace sorabi {

/// The machine's own time.
class SteadyClock : public Clock {
public:
    std::chrono::microseconds uptime() const override
    {
        return std::chrono::floor<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_);
    }
    WallTime now() const override
    {
        return std::chrono::floor<Milliseconds>(std::chrono::system_clock::now());
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace sorabi
