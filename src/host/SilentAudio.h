#pragma once

#include "host/PolledAudio.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace sorabi {

class Clock;

/// Plays nothing and decodes nothing, but positions, fades and completions follow the clock as if it did.
/// For machines without a sound device, and for tests and tools on a virtual clock.
class SilentAudio final : public PolledAudio {
public:
    /// Hears the name of every sound that the game starts, even one whose recording is missing.
    /// Resumes and further passes are not starts.
    using StartListener = std::function<void(const std::string& name)>;

    SilentAudio(std::filesystem::path soundDir, const Clock& clock, StartListener onStart = {});

    std::unique_ptr<Sound> load(const std::string& recording) override;

private:
    class SilentSound;

    std::filesystem::path soundDir_;
    const Clock& clock_;
    StartListener onStart_;
    std::map<std::string, double> lengthsMs_;
};

} // namespace sorabi
