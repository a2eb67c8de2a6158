#pragma once

#include "progress/ProgressEvents.h"
#include "services/ServiceContext.h"

#include <memory>
#include <optional>

namespace sorabi {

class Image;
class Services;

/// How many full-screen advertisements the player has seen. The advertising layer keeps the counts.
class AdViewCounts {
public:
    virtual int getISViewsCount() const = 0;
    virtual int getRVViewsCount() const = 0;
    virtual void resetViewsCounts() = 0;

protected:
    ~AdViewCounts() = default;
};

/// What the screens ask of the world outside the game: our web pages, the share sheet and analytics events.
class SysUtil : public ProgressEvents {
public:
    SysUtil(const ServiceContext& context, Services& services, AdViewCounts& adViews)
        : context_(context), services_(services), adViews_(adViews)
    {
    }

    /// Only http and https addresses with a host open; the caller goes on either way.
    void openUrl(const std::string& url);
    void openPrivacyPolicy(std::string_view lang = "ja");
    void openReview();
    void openLineFriend();
    /// The support page needs the player's id on the server. Without one, nothing opens.
    void openContact(const std::optional<std::string>& serverUserId = std::nullopt);
    /// The address that leads to an app's store page; by default this game's.
    std::string storeRedirectUrl(std::string_view appPrefix = AppState::appPrefix) const;

    void openShare(const std::string& message, std::shared_ptr<const Image> image = nullptr,
                   const std::optional<std::string>& url = std::nullopt);

    void sendEvent(std::string_view name, int number = noNumber, int digits = 3) override;
    void sendEventUnique(std::string_view name, int number = noNumber, int digits = 3);
    void sendStageStartEvent(int stageNo, bool isCleared);
    void sendStageClearEvent(int stageNo, bool isCleared) override;
    void sendStageHintEvent(int stageNo, int hintNo) override;
    void sendAfterEvent(int stageNo) { sendEvent("AfterPart", stageNo); }

    int getPlayTimeSec() const;
    int getISViewsCount() const { return adViews_.getISViewsCount(); }
    int getRVViewsCount() const { return adViews_.getRVViewsCount(); }
    void resetPlayData();
    std::string getUserId();

    bool isSupportedPushNotification() const;
    bool hasPushNotificationAuth() const;
    bool canOpenPushNotificationDeviceSettings() const;
    void openPushNotificationDeviceSettings();

    bool isSupportedLocalNotification() const;
    bool hasLocalNotificationAuth() const;
    bool canOpenLocalNotificationDeviceSettings() const;
    void openLocalNotificationDeviceSettings();
    void initLocalNotification(bool enableNotificationsWhenActive = false);
    void reserveLocalNotification(std::string_view title, std::string_view message, int delaySec,
                                  std::optional<std::string_view> channelId = std::nullopt);
    void cancelReservedLocalNotifications();

private:
    ServiceContext context_;
    Services& services_;
    AdViewCounts& adViews_;
};

} // namespace sorabi
