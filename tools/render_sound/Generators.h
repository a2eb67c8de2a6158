#pragma once

#include "render_sound/Recipe.h"
#include "render_sound/Track.h"

#include <functional>
#include <random>

namespace sorabi::render {

/// Chance that comes out the same on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    /// From -1 to 1.
    double signedUnit() { return static_cast<double>(engine_()) / 0x80000000 - 1; }
    /// True `perSecond` times a second on average, when asked once a sample.
    bool happens(double perSecond) { return std::abs(signedUnit()) < perSecond / sampleRate; }

private:
    std::mt19937 engine_;
};

/// Gives the next sample of a layer's raw sound. `progress` runs from 0 to 1; `pitch` multiplies its
/// frequencies.
using Generator = std::function<double(double progress, double pitch)>;

/// `phrase` is what a `play` layer plays. All three arguments must outlive the generator.
Generator makeGenerator(const Layer& layer, const Track& phrase, Dice& dice);

} // namespace sorabi::render
