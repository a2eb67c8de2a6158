#pragma once

#include <chrono>

namespace sorabi {

using Milliseconds = std::chrono::milliseconds;
using WallTime = std::chrono::sys_time<Milliseconds>;

class Clock {
public:
    virtual ~Clock() = default;
    /// Time since the start of the program. It never goes back.
    virtual std::chrono::microseconds uptime() const = 0;
    /// The calendar's time, which the player may set back.
    virtual WallTime now() const = 0;

    Milliseconds uptimeMs() const { return std::chrono::floor<Milliseconds>(uptime()); }
};

} // namespace sorabi
