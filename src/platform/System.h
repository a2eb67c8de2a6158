#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace sorabi {

/// The main screen, in device pixels.
struct ScreenFacts {
    int width = 0;
    int height = 0;
    /// The part that no notch, status bar or home indicator covers.
    int safeTop = 0;
    int safeWidth = 0;
    int safeHeight = 0;
};

/// Facts about the device, and the operating system's small services.
class System {
public:
    virtual ~System() = default;

    /// Free texts; `Device` reads the kind of system out of them.
    virtual std::string operatingSystem() const = 0;
    virtual std::string manufacturer() const = 0;
    virtual ScreenFacts screen() const = 0;
    /// The user's language as a two-letter code.
    virtual std::string language() const = 0;

    /// The game's version number; empty when it is not known.
    virtual std::string appVersion() const = 0;
    /// The display runtime's version, as "major.minor".
    virtual std::string runtimeVersion() const = 0;

    /// The local date and time, written with a Unicode date-format pattern such as "yyyy-MM-dd".
    virtual std::string formatDate(std::chrono::system_clock::time_point time, std::string_view pattern,
                                   std::string_view locale) const = 0;

    /// The idle mode: while set, the device does not fall asleep.
    virtual void setKeepAwake(bool keepAwake) = 0;
    /// Ambient sound mixes with other apps and obeys the silent switch.
    virtual void setAmbientAudio(bool ambient) = 0;

    /// Writes one message to the debug trace output.
    virtual void trace(std::string_view message) = 0;

    /// A fresh seed for a random generator at every call.
    virtual std::uint64_t entropySeed() = 0;
};

} // namespace sorabi
