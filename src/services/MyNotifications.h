#pragma once

#include "base/Random.h"
#include "services/NotificationService.h"

namespace sorabi {

class MyAnalytics;

/// Local notifications. The game does not switch them on at present, so none of this reaches the extension.
class MyNotifications : public NotificationService {
public:
    static constexpr std::string_view defaultChannel = "app_channel";

    MyNotifications(const ServiceContext& context, MyAnalytics& analytics);

    void initialize(bool notificationsWhenActive = false);
    bool useNotification() const { return isSetUp(); }
    bool notificationsWhenActive() const { return notificationsWhenActive_; }

    void reserveNotification(std::string_view title, std::string_view message, int delaySec,
                             std::string_view channelId = defaultChannel);
    void cancelReservedNotifications();

private:
    void onStatus(const std::string& code, const std::string& payload);

    MyAnalytics& analytics_;
    Random random_;
    bool android_;
    bool notificationsWhenActive_ = false;
};

} // namespace sorabi
