#pragma once

#include <cstdint>
#include <memory>

namespace sorabi {

class System;

/// Random numbers. Whoever needs some keeps a generator of their own, seeded by the platform.
class Random {
public:
    static constexpr const char* VERSION = "1.0.2";

    explicit Random(System& system);
    explicit Random(std::uint64_t seed);
    Random(Random&&) noexcept;
    Random& operator=(Random&&) noexcept;
    ~Random();

    /// Uniform in [0, 1). A seed gives the same series on every machine.
    double uniform();
    /// From min to max, both included.
    int range(int min, int max);
    std::uint32_t rangeUint(std::uint32_t min, std::uint32_t max);
    /// From min up to, but not including, min + |max - min|.
    double rangeNumber(double min, double max);

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace sorabi
