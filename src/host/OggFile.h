#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct stb_vorbis;

namespace sorabi {

/// An Ogg Vorbis file, decoded piece by piece into interleaved stereo.
class OggFile {
public:
    static constexpr int channels = 2;

    /// The recording of that name in `folder`; none when it is missing, unreadable or empty.
    static std::optional<OggFile> open(const std::filesystem::path& folder, const std::string& recording);

    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return frames_; }
    double lengthMs() const { return toMs(frames_); }
    double toMs(std::int64_t frames) const { return 1000.0 * static_cast<double>(frames) / sampleRate_; }

    /// False when the position lies outside the recording.
    bool seek(double positionMs);
    /// Returns how many samples it wrote: fewer than asked for only at the end.
    std::size_t read(std::span<std::int16_t> samples);

private:
    explicit OggFile(stb_vorbis* decoder);

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
    int sampleRate_;
    std::int64_t frames_;
};

} // namespace sorabi
