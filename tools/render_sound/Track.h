#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace sorabi::render {

inline constexpr int sampleRate = 44100;

inline std::size_t toFrames(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

inline double fromDecibels(double decibels)
{
    return std::pow(10, decibels / 20);
}

/// Sound in memory, with its channels interleaved.
struct Track {
    std::size_t channels = 1;
    std::vector<float> samples = {};

    std::size_t frames() const { return samples.size() / channels; }
    double peak() const;
    void amplify(double gain);
    /// Adds a mono track to every channel, growing as needed.
    void mixIn(const Track& mono, double atSeconds, double gain);
    /// Cuts the silence from both ends.
    void trim();
    /// Wraps whatever rings on past `seconds` round to the beginning, where the next pass would hear it.
    void foldIntoLoop(double seconds);
    /// The level of the loudest fifth of a second, leaving out bass that a phone does not play.
    double loudness() const;
    /// Rounds off the peaks so that none passes `ceiling`.
    void limit(double ceiling);
};

} // namespace sorabi::render
