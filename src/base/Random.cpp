/*
 * Turns a 64-bit generator into numbers within a range. Each range method takes one draw from
 * uniform, so the order of calls decides what a seed yields. The engine sits behind a pointer that
 * a move takes along, so a moved-from object must not draw.
 */
#include "base/Random.h"

#include "base/Number.h"
#include "platform/System.h"

#include <cmath>
#include <random>

namespace sorabi {

struct Random::Engine {
    std::mt19937_64 next;
};

Random::Random(System& system) : Random(system.entropySeed()) {}
Random::Random(std::uint64_t seed) : engine_(std::make_unique<Engine>(std::mt19937_64{seed})) {}
Random::Random(Random&&) noexcept = default;
Random& Random::operator=(Random&&) noexcept = default;
// Engine is complete only in this file, and destroying the unique_ptr needs the complete type.
Random::~Random() = default;

double Random::uniform()
{
    // The standard distributions differ between libraries; the top 53 bits do not.
    return static_cast<double>(engine_->next() >> 11) * 0x1p-53;
}

int Random::range(int min, int max)
{
    // Widening to double keeps max - min + 1 from overflowing. For 1 to 6, a draw of 0.5 gives
    // floor(3) + 1 = 4.
    return Number::toInt(std::floor(uniform() * (static_cast<double>(max) - min + 1)) + min);
}

std::uint32_t Random::rangeUint(std::uint32_t min, std::uint32_t max)
{
    return Number::toUint(std::floor(uniform() * (static_cast<double>(max) - min + 1)) + min);
}

double Random::rangeNumber(double min, double max)
{
    return min + uniform() * std::abs(max - min);
}

} // namespace sorabi
