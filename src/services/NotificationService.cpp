/*
 * Holds the permission check, the way to the device's settings and the event logging that both
 * kinds of notification share. setUp() has to run before hasAuthorisation() can be true.
 */
#include "services/NotificationService.h"

#include "platform/NativeContracts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sorabi {

bool NotificationService::hasAuthorisation() const
{
    // Says no before setUp(), even if the device has granted the permission, and then makes no
    // native call.
    return isSetUp_ && permissionStatus() == native::permission::authorised;
}

bool NotificationService::canOpenDeviceSettings() const
{
    return nativeAs<bool>(callNative(native::notifications::canOpenDeviceSettings));
}

void NotificationService::openDeviceSettings()
{
    if (!isSupported())
        return logInfo("openDeviceSettings() @ この端末はサポートされていません。");
    if (!canOpenDeviceSettings())
        return logInfo("openDeviceSettings() @ サポートされていない機能です。");
    callNative(native::notifications::openDeviceSettings);
}

void NotificationService::setUp(const std::string& description)
{
    callNative(native::notifications::setup, {description});
    // Set after the call, so the service stays off if the extension throws.
    isSetUp_ = true;
}

bool NotificationService::noteNotification(const std::string& code, const std::string& payload) const
{
    // Parsing without exceptions: broken text or a payload such as [1] becomes an empty object.
    // Missing keys then read as null, which logs as "null" and makes startup false.
    auto event = nlohmann::json::parse(payload, nullptr, false);
    if (!event.is_object())
        event = nlohmann::json::object();
    const bool startup = event["startup"] == true;
    logInfo(fmt::format("notificationHandler() @ type: {}, applicationState: {}, startup: {}, id: {}", code,
                        event["applicationState"].dump(), startup, event["id"].dump()));
    logDebug("notificationHandler() @ payload: " + event["payload"].dump());
    return startup;
}

} // namespace sorabi
