/*
 * Answers the game's questions about its device from the settings, ICU and fixed texts, and passes
 * log lines to standard error through trace().
 */
#include "host/DesktopSystem.h"

#include <unicode/smpdtfmt.h>

#include <cstdio>
#include <random>

namespace sorabi {

// The log output calls back into this object, so it must not change its address. Being the last
// member, it starts after settings_ is ready and ends first.
DesktopSystem::DesktopSystem(const Settings& settings)
    : settings_(settings), logOutput_([this](std::string_view line) { trace(line); })
{
}

std::string DesktopSystem::operatingSystem() const
{
    return "Windows desktop";
}

std::string DesktopSystem::manufacturer() const
{
    return "Sorabi Windows";
}

ScreenFacts DesktopSystem::screen() const
{
    return {.width = settings_.width,
            .height = settings_.height,
            .safeTop = 0,
            .safeWidth = settings_.width,
            .safeHeight = settings_.height};
}

std::string DesktopSystem::language() const
{
    return icu::Locale::getDefault().getLanguage();
}

std::string DesktopSystem::appVersion() const
{
    return SORABI_VERSION;
}

std::string DesktopSystem::runtimeVersion() const
{
    return "1.0";
}

std::string DesktopSystem::formatDate(std::chrono::system_clock::time_point time, std::string_view pattern,
                                      std::string_view locale) const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::SimpleDateFormat formatter{icu::UnicodeString::fromUTF8(pattern),
                                          icu::Locale::forLanguageTag(locale, status), status};
    // A bad pattern or language tag gives an empty text.
    if (U_FAILURE(status))
        return {};
    // ICU counts milliseconds since 1970. Rounding down keeps times before 1970 consistent with
    // later ones.
    const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch());
    icu::UnicodeString text;
    std::string utf8;
    return formatter.format(static_cast<UDate>(sinceEpoch.count()), text).toUTF8String(utf8);
}

void DesktopSystem::trace(std::string_view message)
{
    // Brackets and spaces belong to the mark, so the bare word ERROR in a message does not pass as
    // a level.
    const auto marks = [&](std::string_view level) { return message.find(level) != std::string_view::npos; };
    if (!settings_.traceAll && !marks("] <WARNING> ") && !marks("] <ERROR> "))
        return;
    const std::string line = std::string{message} + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::uint64_t DesktopSystem::entropySeed()
{
    if (settings_.seed) {
        // Far apart, so that the generators of neighbouring seeds have none in common.
        constexpr std::uint64_t stride = 0x9E3779B97F4A7C15;
        // Seed 5 gives 5, then 5 + stride, and so on, wrapping at 64 bits.
        return *settings_.seed + stride * seedsGiven_++;
    }
    std::random_device device;
    // Each draw gives 32 bits, so two fill the seed.
    return std::uint64_t{device()} << 32 | device();
}

} // namespace sorabi
