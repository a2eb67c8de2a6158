/*
 * Measures and edits interleaved float samples in place. Loudness and peak only read, and their
 * results serve to choose the gain for amplify and the ceiling for limit. The edits work in whole
 * frames, so a sample never moves to another channel.
 */
#include "render_sound/Track.h"

#include <algorithm>
#include <numbers>

namespace sorabi::render {

double Track::peak() const
{
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

void Track::amplify(double gain)
{
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

void Track::mixIn(const Track& mono, double atSeconds, double gain)
{
    const std::size_t first = toFrames(atSeconds) * channels;
    // The index division below hands each mono sample to every channel: in stereo, samples 6 and 7
    // both take mono sample 3.
    const std::size_t count = mono.samples.size() * channels;
    samples.resize(std::max(samples.size(), first + count));
    for (std::size_t i = 0; i < count; ++i)
        samples[first + i] += mono.samples[i / channels] * static_cast<float>(gain);
}

void Track::trim()
{
    // The floor is relative, about 0.0032 of the peak. As the test is strict, an all-zero track
    // has no audible sample and stays as it is.
    const double floor = peak() * fromDecibels(-50);
    const auto isAudible = [floor](float sample) { return std::abs(sample) > floor; };
    const auto first = std::find_if(samples.begin(), samples.end(), isAudible);
    if (first == samples.end())
        return;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), isAudible).base() - 1;
    const std::size_t firstFrame = static_cast<std::size_t>(first - samples.begin()) / channels;
    const std::size_t lastFrame = static_cast<std::size_t>(last - samples.begin()) / channels;
    // The tail goes first, while firstFrame still counts from the old beginning.
    samples.resize((lastFrame + 1) * channels);
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(firstFrame * channels));
}

void Track::foldIntoLoop(double seconds)
{
    // With a 2 s loop, what sounds at 2.5 s is added at 0.5 s. A shorter track is filled up with
    // silence.
    std::vector<float> loop(toFrames(seconds) * channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        loop[i % loop.size()] += samples[i];
    samples = std::move(loop);
}

double Track::loudness() const
{
    constexpr double bassHz = 180;
    const std::size_t window = toFrames(0.2);
    std::vector<double> energyUpTo(frames() + 1);
    std::vector<double> bass(channels);
    for (std::size_t frame = 0; frame < frames(); ++frame) {
        energyUpTo[frame + 1] = energyUpTo[frame];
        for (std::size_t channel = 0; channel < channels; ++channel) {
            // Subtracting a running average, kept per channel, takes out the bass.
            const double heard = samples[frame * channels + channel] - bass[channel];
            bass[channel] += heard * 2 * std::numbers::pi * bassHz / sampleRate;
            energyUpTo[frame + 1] += heard * heard;
        }
    }
    double highest = 0;
    for (std::size_t end = 1; end <= frames(); ++end)
        highest = std::max(highest, energyUpTo[end] - energyUpTo[end - std::min(end, window)]);
    // It divides by the full window even for shorter sounds, so a steady tone of 0.05 s reads half
    // as loud as a long one.
    return std::sqrt(highest / static_cast<double>(window * channels));
}

void Track::limit(double ceiling)
{
    // Samples up to the knee stay untouched, and tanh bends the rest towards the ceiling. With a
    // ceiling of 0.8 the knee is 0.56, and a sample of 1.0 becomes about 0.79.
    const double knee = ceiling * 0.7;
    for (float& sample : samples) {
        if (const double excess = std::abs(sample) - knee; excess > 0) {
            const double rounded = knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee));
            sample = static_cast<float>(std::copysign(rounded, sample));
        }
    }
}

} // namespace sorabi::render
