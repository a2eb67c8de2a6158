#pragma once

#include "base/DisplayInfo.h"

#include <optional>
#include <string>
#include <string_view>

namespace sorabi {

class System;

/// Which kind of device the game runs on, worked out once from the platform's two descriptive texts.
/// Cheap to make: whoever has the `System` may keep one.
class Device {
public:
    static constexpr std::string_view VERSION = "1.1.0";
    static constexpr std::string_view OS_IOS = "ios";
    static constexpr std::string_view OS_ANDROID = "android";
    static constexpr std::string_view OS_WINDOWS = "windows";
    static constexpr std::string_view OS_OTHER = "other";

    explicit Device(System& system);

    std::string_view osName() const { return osName_; }
    /// "-1" where the system does not tell.
    const std::string& osVersion() const;

    bool isIos() const { return osName_ == OS_IOS; }
    bool isAndroid() const { return osName_ == OS_ANDROID; }
    /// The desktop mode, on every desktop system.
    bool isWindows() const { return osName_ == OS_WINDOWS; }
    bool isIpad() const;

    /// The model, one of `IosHardware`'s; none off iOS.
    std::optional<std::string_view> hardware() const;
    bool hasNotch() const;
    bool hasDynamicIsland() const;

    DisplayInfo& display() { return display_; }

    /// Writes a report of all this to the trace output.
    void INFO() const;

private:
    System& system_;
    std::string os_;
    std::string manufacturer_;
    std::string_view osName_;
    mutable std::optional<std::string> osVersion_;
    DisplayInfo display_;
};

} // namespace sorabi
