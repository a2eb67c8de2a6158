#pragma once

#include "host/OggFile.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

namespace sorabi {

/// Interleaved stereo at 44.1 kHz, with full scale at 1.
using Samples = std::vector<float>;

inline std::size_t samplesIn(double ms)
{
    return static_cast<std::size_t>(std::llround(ms * 44.1)) * OggFile::channels;
}

/// Empty when the build has not rendered the recording.
inline Samples decodeRecording(std::string_view recording)
{
    auto file = OggFile::open(SORABI_SOUND_DIR, std::string{recording});
    if (!file)
        return {};
    std::vector<std::int16_t> raw(static_cast<std::size_t>(file->frames()) * OggFile::channels);
    Samples samples(file->read(raw));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(raw[i]) / 32768;
    return samples;
}

inline double peakOf(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace sorabi
