#pragma once

#include "services/NativeService.h"

namespace sorabi {

/// What push and local notifications have in common. Both stay switched off until they are initialised.
class NotificationService : public NativeService {
public:
    bool hasAuthorisation() const;
    bool canOpenDeviceSettings() const;
    /// Opens the device's notification settings for the game.
    void openDeviceSettings();

protected:
    using NativeService::NativeService;

    /// Hands the service's description, as JSON text, to the extension and switches on.
    void setUp(const std::string& description);
    bool isSetUp() const { return isSetUp_; }

    /// Logs an event that is about a notification. True when that notification has started the game.
    bool noteNotification(const std::string& code, const std::string& payload) const;

private:
    bool isSetUp_ = false;
};

} // namespace sorabi
