/*
 * Reads Ogg Vorbis recordings through stb_vorbis, which converts any channel layout to 16-bit
 * stereo here.
 */
#include "host/OggFile.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cmath>

namespace sorabi {

std::optional<OggFile> OggFile::open(const std::filesystem::path& folder, const std::string& recording)
{
    int error = 0;
    stb_vorbis* decoder = stb_vorbis_open_filename((folder / (recording + ".ogg")).c_str(), &error, nullptr);
    if (!decoder)
        return std::nullopt;
    OggFile file(decoder);
    if (file.frames_ == 0)
        return std::nullopt;
    return file;
}

OggFile::OggFile(stb_vorbis* decoder)
    : decoder_(decoder, &stb_vorbis_close),
      sampleRate_(static_cast<int>(stb_vorbis_get_info(decoder).sample_rate)),
      frames_(stb_vorbis_stream_length_in_samples(decoder))
{
}

bool OggFile::seek(double positionMs)
{
    // Rounds to the nearest frame: at 44100 Hz, 500 ms gives frame 22050. A position that rounds
    // to the frame count itself is already outside.
    const std::int64_t frame = std::llround(positionMs * sampleRate_ / 1000);
    if (frame < 0 || frame >= frames_)
        return false;
    if (frame == 0)
        return stb_vorbis_seek_start(decoder_.get()) != 0;
    return stb_vorbis_seek(decoder_.get(), static_cast<unsigned>(frame)) != 0;
}

std::size_t OggFile::read(std::span<std::int16_t> samples)
{
    // The decoder takes its limit in single samples but returns frames, so the result is doubled:
    // 4096 frames come back as 8192 samples, and 0 at the end.
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder_.get(), channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    return static_cast<std::size_t>(frames) * channels;
}

} // namespace sorabi
