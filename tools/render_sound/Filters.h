#pragma once

#include "render_sound/Recipe.h"

#include <array>
#include <vector>

namespace sorabi::render {

/// A two-pole filter that stays stable while its frequency sweeps.
class Resonator {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    Output process(double input, double hz, double q);

private:
    double bandState_ = 0;
    double lowState_ = 0;
};

/// The filters that a layer asks for, one after the other.
class FilterChain {
public:
    /// `transposition` multiplies every frequency but the vowels'. Throws for an unknown vowel.
    FilterChain(const Layer& layer, double transposition);

    double process(double sample, double progress);

private:
    static constexpr std::size_t formantCount = 3;

    const Layer& layer_;
    const double transposition_;
    Resonator low_;
    Resonator high_;
    Resonator band_;
    std::vector<Resonator> body_;
    std::array<Resonator, formantCount> mouth_;
    std::array<Curve, formantCount> formants_;
};

} // namespace sorabi::render
