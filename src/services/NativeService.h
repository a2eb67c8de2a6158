#pragma once

#include "base/SystemBaseClass.h"
#include "platform/Extensions.h"
#include "services/ServiceContext.h"

#include <utility>

namespace sorabi {

/// The base of a manager that speaks to one native extension. The platform is supported when it has that
/// extension.
class NativeService : public SystemBaseClass {
public:
    using Callback = std::function<void()>;

    bool isSupported() const { return isSupportedPlatform; }

    /// Closes the line to the extension.
    void dispose() override;

protected:
    NativeService(std::string writer, const ServiceContext& context, std::string_view extensionId,
                  Extensions::StatusHandler onStatus = {});

    /// Gives none, and does nothing, without the extension.
    NativeValue callNative(std::string_view call, const NativeArgs& args = {}) const;
    /// One of `native::permission`'s states; "unsupported" without the extension.
    std::string permissionStatus() const;

    const std::string extensionVersion;

private:
    std::unique_ptr<ExtensionContext> context_;
};

/// Runs a pending callback, if there is one, and forgets it.
inline void runOnce(std::function<void()>& pending)
{
    if (const auto callback = std::exchange(pending, nullptr))
        callback();
}

/// The version for a log line: "ERROR" where the extension is not installed.
std::string versionOf(const Extensions& extensions, std::string_view extensionId);

} // namespace sorabi
