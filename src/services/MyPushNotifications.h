#pragma once

#include "services/ApiHelper.h"
#include "services/NotificationService.h"

namespace sorabi {

/// Push notifications: the permission, the registration, and the device's token, which goes to our server
/// whenever it changes and once a week besides. Notifications that arrive are only logged.
class MyPushNotifications : public NotificationService {
public:
    static constexpr int TOKEN_RESEND_DAYS = 7;

    explicit MyPushNotifications(const ServiceContext& context);

    void initialize(bool notificationsWhenActive = false, bool sandboxMode = false);

    std::string authorisationStatus() const;
    bool isAuthorisationRequired() const;
    /// Calls back once; at once when there is nothing to ask.
    void requestAuthorisation(Callback callback);

    /// Calls back once, successful or not; at once when there is nothing to do.
    void registerDevice(Callback callback = {});
    /// Registers if the player has granted the permission in the device's settings meanwhile.
    void checkAuthStatusUpdate();
    std::optional<std::string> fcmToken() const;

    void dispose() override;

private:
    enum class Registration { none, underWay, done };

    void onStatus(const std::string& code, const std::string& payload);
    void onRegistrationEvent(const std::string& code, const std::string& payload);
    void checkToken(const std::string& token);
    bool isResendDue() const;
    void upload(const std::string& token, const std::optional<std::string>& oldToken);

    ServiceContext context_;
    std::string os_;
    std::string env_;
    ApiHelper api_;
    Registration registration_ = Registration::none;
    Callback authorisationCallback_;
    Callback registerCallback_;
};

} // namespace sorabi
