#pragma once

#include "host/PolledAudio.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace sorabi {

class Clock;

/// Sound output through OpenAL. Recordings are streamed, so starting a long one costs no more than a short
/// one. OpenAL has one current context, so only one of these may exist at a time.
class OpenAlAudio final : public PolledAudio {
public:
    static constexpr int loopbackRate = 44100;

    /// On the machine's default device; null when there is none.
    static std::unique_ptr<OpenAlAudio> openDevice(std::filesystem::path soundDir);
    /// On a device that mixes into memory, and whose time moves only in `capture`; null when there is none.
    static std::unique_ptr<OpenAlAudio> openLoopback(std::filesystem::path soundDir);
    ~OpenAlAudio() override;

    std::unique_ptr<Sound> load(const std::string& recording) override;

    /// The next frames of a loopback device's mix, as interleaved stereo.
    std::vector<float> capture(int frames);

private:
    class Output;

    OpenAlAudio(std::unique_ptr<Output> output, std::filesystem::path soundDir);

    std::unique_ptr<Output> output_;
    std::filesystem::path soundDir_;
};

/// The machine's sound device or, without one, silence that keeps time by `clock`. Quietly: without the sound
/// libraries' own messages.
std::unique_ptr<Audio> openAudio(const std::filesystem::path& soundDir, const Clock& clock,
                                 bool quietly = false);

} // namespace sorabi
