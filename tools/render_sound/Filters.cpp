/*
 * Shapes a layer's raw samples one at a time with resonators whose state carries over to the next
 * sample, so a chain must be fed a single sounding in order. The stages run as vowel, body, band,
 * low, high, and one the layer does not ask for is skipped. Vowel and body each feed several
 * resonators side by side and add up their bands.
 */
#include "render_sound/Filters.h"

#include "render_sound/Track.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <stdexcept>

namespace sorabi::render {
namespace {

constexpr double flatQ = 0.707;
constexpr double defaultBandQ = 1.5;
constexpr double defaultBodyQ = 10;
constexpr double mouthQ = 7;

/// The resonances of a child's mouth in Hz; "n" is the closed hum.
const std::map<char, std::array<double, 3>> vowels = {
    {'a', {950, 1450, 3100}}, {'i', {360, 2800, 3500}}, {'u', {400, 1350, 2900}},
    {'e', {560, 2300, 3100}}, {'o', {540, 900, 3000}},  {'n', {270, 600, 2400}},
};

} // namespace

Resonator::Output Resonator::process(double input, double hz, double q)
{
    // The tangent has its pole at half the sample rate. The cap at 0.45 keeps the gain finite when
    // a sweep or a transposition goes past that.
    const double gain = std::tan(std::numbers::pi * std::min(hz / sampleRate, 0.45));
    const double high = (input - (1 / q + gain) * bandState_ - lowState_) / (1 + gain / q + gain * gain);
    const double band = gain * high + bandState_;
    const double low = gain * band + lowState_;
    bandState_ = gain * high + band;
    lowState_ = gain * band + low;
    // At the centre frequency the raw band is q times the input, so dividing by q holds its peak
    // at 1 for every q.
    return {.low = low, .band = band / q, .high = high};
}

FilterChain::FilterChain(const Layer& layer, double transposition)
    : layer_(layer), transposition_(transposition), body_(layer.body.points.size())
{
    for (const char vowel : layer.vowel) {
        if (!vowels.contains(vowel))
            throw std::runtime_error(std::string("unknown vowel ") + vowel);
        // Each letter adds one point to every formant, so 'ai' glides the first from 950 to 360 Hz
        // and passes about 585 halfway.
        for (std::size_t i = 0; i < formantCount; ++i)
            formants_[i].points.push_back(vowels.at(vowel)[i]);
    }
}

double FilterChain::process(double sample, double progress)
{
    const auto hzOf = [&](const Curve& curve) { return curve.pitchAt(progress) * transposition_; };

    if (!layer_.vowel.empty()) {
        double voiced = 0;
        for (std::size_t i = 0; i < formantCount; ++i)
            voiced += mouth_[i].process(sample, formants_[i].pitchAt(progress), mouthQ).band;
        sample = voiced;
    }
    if (!body_.empty()) {
        const double q = layer_.q.value_or(defaultBodyQ);
        double rung = 0;
        for (std::size_t i = 0; i < body_.size(); ++i)
            rung += body_[i].process(sample, layer_.body.points[i] * transposition_, q).band;
        sample = rung;
    }
    if (layer_.band.isSet())
        sample = band_.process(sample, hzOf(layer_.band), layer_.q.value_or(defaultBandQ)).band;
    if (layer_.low.isSet()) {
        // A layer has a single q. Body and band come first, and the low-pass gets it only when
        // neither is there.
        const bool ownsQ = body_.empty() && !layer_.band.isSet();
        sample = low_.process(sample, hzOf(layer_.low), ownsQ ? layer_.q.value_or(flatQ) : flatQ).low;
    }
    if (layer_.high.isSet())
        sample = high_.process(sample, hzOf(layer_.high), flatQ).high;
    return sample;
}

} // namespace sorabi::render
