/*
 * Sorts the running device into one of four systems by searching the platform's operating system
 * and manufacturer texts, and answers finer questions from the same texts. The constructor settles
 * the system name, on which the other answers depend. The version is worked out at the first
 * request and kept, while the model is looked up afresh in the `IosHardware` table at each call.
 */
#include "base/Device.h"

#include "base/IosHardware.h"
#include "base/Log.h"
#include "base/Str.h"
#include "platform/System.h"

#include <fmt/core.h>

namespace sorabi {
namespace {

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

std::string_view osNameOf(std::string_view os, std::string_view manufacturer)
{
    // The manufacturer text decides first; the operating system text is searched only when it
    // names neither mobile system.
    if (contains(manufacturer, "iOS"))
        return Device::OS_IOS;
    if (contains(manufacturer, "Android"))
        return Device::OS_ANDROID;
    return contains(os, "Windows") ? Device::OS_WINDOWS : Device::OS_OTHER;
}

/// The first piece like "iPhone14,7". The family's name also stands in the text by itself, as in "iPhone OS".
std::string_view machineIdentifier(std::string_view os, std::string_view family)
{
    constexpr std::string_view digits = "0123456789";
    for (auto start = os.find(family); start != os.npos; start = os.find(family, start + 1)) {
        // In "iPhone OS 16.0 iPhone14,7" the first hit is followed by a blank, so the search moves
        // on; at the second, the digits 14 are skipped and a comma is found. The piece then ends
        // at the first non-digit after the 7.
        const auto comma = os.find_first_not_of(digits, start + family.size());
        if (comma != os.npos && os[comma] == ',')
            return os.substr(0, os.find_first_not_of(digits, comma + 1)).substr(start);
    }
    return {};
}

} // namespace

// `osName_` is built from the two texts and then handed to `display_`, so these members must stay
// declared in this order.
Device::Device(System& system)
    : system_(system), os_(system.operatingSystem()), manufacturer_(system.manufacturer()),
      osName_(osNameOf(os_, manufacturer_)), display_(system, osName_)
{
}

const std::string& Device::osVersion() const
{
    if (osVersion_)
        return *osVersion_;
    // Stored before the attempt, so a failure is also remembered and logged only once. Android
    // keeps this value without an error.
    osVersion_ = "-1";
    if (isIos() || isWindows()) {
        // "iPhone OS 16.0" has its version at index 2, "iPadOS 16.0" and "Windows 10" at index 1.
        const std::size_t word = isIos() && !isIpad() ? 2 : 1;
        if (const auto words = Str::split(os_, " "); word < words.size()) {
            osVersion_ = words[word];
        } else {
            Log::logError("Device", "OS バージョンの取得に失敗。");
            Log::logError("Device", fmt::format("「{}」に {} 番目の語がありません。", os_, word + 1));
        }
    }
    return *osVersion_;
}

bool Device::isIpad() const
{
    return isIos() && contains(os_, "iPadOS");
}

std::optional<std::string_view> Device::hardware() const
{
    if (!isIos())
        return std::nullopt;
    return IosHardware::find(machineIdentifier(os_, isIpad() ? "iPad" : "iPhone"));
}

bool Device::hasNotch() const
{
    // `hardware()` is empty off iOS, so the system test must come first to guard the dereference.
    return isIos() && IosHardware::hasNotch(*hardware());
}

bool Device::hasDynamicIsland() const
{
    return isIos() && IosHardware::hasDynamicIsland(*hardware());
}

void Device::INFO() const
{
    std::string report = fmt::format("\n{0}\n Device: {1}\n{0}\n\n", Str::repeat("=", 20), VERSION);
    report += fmt::format("  osName    : {}\n  osVersion : {}\n\n", osName(), osVersion());
    report += fmt::format("  isAndroid : {}\n  isIos     : {}\n  isIpad    : {}\n  isWindows : {}\n\n",
                          isAndroid(), isIos(), isIpad(), isWindows());
    report += fmt::format("  hardware         : {}\n  hasNotch         : {}\n  hasDynamicIsland : {}\n\n",
                          hardware().value_or("null"), hasNotch(), hasDynamicIsland());
    report += fmt::format("  os           : {}\n  manufacturer : {}\n\n", os_, manufacturer_);
    const auto safeArea = display_.safeArea();
    report += fmt::format("[Display]\n  safeArea.width  : {}\n  safeArea.height : {}\n", safeArea.width,
                          safeArea.height);
    report += fmt::format("  adjustTop    : {}\n  adjustBottom : {}\n", display_.adjustTop(),
                          display_.adjustBottom());
    system_.trace(report);
}

} // namespace sorabi
