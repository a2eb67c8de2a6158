#pragma once

#include "base/Log.h"
#include "platform/System.h"

#include <optional>

namespace sorabi {

/// The desktop the game runs on. The game has one desktop mode and knows it as "Windows", so both descriptive
/// texts say that whatever the real system is. While it lives, log lines go to standard error.
class DesktopSystem : public System {
public:
    struct Settings {
        /// The screen, in pixels.
        int width = 640;
        int height = 1120;
        /// Makes every random number of the run repeatable.
        std::optional<std::uint64_t> seed = std::nullopt;
        /// Every log line, or only warnings and errors.
        bool traceAll = true;
    };

    DesktopSystem() : DesktopSystem(Settings{}) {}
    explicit DesktopSystem(const Settings& settings);

    std::string operatingSystem() const override;
    std::string manufacturer() const override;
    ScreenFacts screen() const override;
    std::string language() const override;
    std::string appVersion() const override;
    std::string runtimeVersion() const override;
    std::string formatDate(std::chrono::system_clock::time_point time, std::string_view pattern,
                           std::string_view locale) const override;
    void trace(std::string_view message) override;
    std::uint64_t entropySeed() override;

    // A desktop has neither mode; the wishes are only remembered.
    void setKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    void setAmbientAudio(bool ambient) override { ambientAudio_ = ambient; }
    bool keepsAwake() const { return keepAwake_; }
    bool hasAmbientAudio() const { return ambientAudio_; }

private:
    Settings settings_;
    std::uint64_t seedsGiven_ = 0;
    bool keepAwake_ = false;
    bool ambientAudio_ = false;
    Log::Output logOutput_;
};

} // namespace sorabi
