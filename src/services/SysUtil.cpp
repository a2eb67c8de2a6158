/*
 * The game's single front to the platform: it opens web pages, names and sends events, resets play
 * data and passes notification requests on. Nearly everything is handed straight to a member of
 * services_ or to the browser; what is decided here is the address, the event name or a default.
 * Notification calls follow the state of the service behind them, so local ones need
 * initLocalNotification() first.
 */
#include "services/SysUtil.h"

#include "base/BaseSharedObject.h"
#include "base/Str.h"
#include "base/Url.h"
#include "platform/Browser.h"
#include "platform/System.h"
#include "save/UserId.h"
#include "services/Services.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr std::string_view playTimeKey = "System.PlayTimeSec";

std::string numbered(std::string_view name, int number, int digits)
{
    // Without a number the name goes out bare, with no trailing hyphen.
    if (number == ProgressEvents::noNumber)
        return std::string{name};
    return fmt::format("{}-{}", name, Str::zeroPadding(number, digits));
}

} // namespace

void SysUtil::openUrl(const std::string& url)
{
    context_.browser.open(url);
}

void SysUtil::openPrivacyPolicy(std::string_view lang)
{
    // Only exactly "ja" gets the Japanese page. Any other text, "ja-JP" included, gets the English
    // one.
    openUrl(Url::https(context_.app.settings.webHost,
                       lang == "ja" ? "/app_p/privacy.html" : "/app_p/privacy_en.html"));
}

void SysUtil::openReview()
{
    openUrl(Url::https(context_.app.settings.domain, "/api_v1/review.php",
                       {{"app_id", std::to_string(AppState::appID)}}));
}

void SysUtil::openLineFriend()
{
    // The query is a single word, not a key with a value, so it is written into the path: an id of
    // 12 would give "/vl-friend?12-banner".
    openUrl(Url::https(context_.app.settings.domain, fmt::format("/vl-friend?{}-banner", AppState::appID)));
}

void SysUtil::openContact(const std::optional<std::string>& serverUserId)
{
    // The contact page is opened only with a server user id to send along. Without one, nothing
    // happens and nothing is logged.
    if (!serverUserId)
        return;
    openUrl(Url::https(context_.app.settings.domain, "/api_v1/toiawase.php",
                       {{"app_name", AppState::appName},
                        {"app_ver", context_.system.appVersion()},
                        {"vl_user_id", *serverUserId}}));
}

// Only builds the address and leaves opening it to the caller. A prefix "abc" gives the path
// "/vl-abc".
std::string SysUtil::storeRedirectUrl(std::string_view appPrefix) const
{
    return Url::https(context_.app.settings.domain, fmt::format("/vl-{}", appPrefix));
}

void SysUtil::openShare(const std::string& message, std::shared_ptr<const Image> image,
                        const std::optional<std::string>& url)
{
    services_.share.shareStrImage(message, std::move(image), url);
}

void SysUtil::sendEvent(std::string_view name, int number, int digits)
{
    services_.analytics.sendEvent(numbered(name, number, digits));
}

void SysUtil::sendEventUnique(std::string_view name, int number, int digits)
{
    // The number is part of the name handed on, so the same event with another number is a
    // different name to the analytics.
    services_.analytics.sendEventUnique(numbered(name, number, digits));
}

void SysUtil::sendStageStartEvent(int stageNo, bool isCleared)
{
    // The second argument tells a start (false) from a clear (true). isCleared is turned round on
    // the way, here and in sendStageClearEvent(): true is passed on as false.
    services_.analytics.sendStageEvent(stageNo, false, !isCleared);
}

void SysUtil::sendStageClearEvent(int stageNo, bool isCleared)
{
    services_.analytics.sendStageEvent(stageNo, true, !isCleared);
}

void SysUtil::sendStageHintEvent(int stageNo, int hintNo)
{
    // Stage 7 with hint 2 gives "hint-007-002". Three digits are a minimum, so stage 1000 is
    // written out in full.
    services_.analytics.sendEventUnique(fmt::format("hint-{:03}-{:03}", stageNo, hintNo));
}

int SysUtil::getPlayTimeSec() const
{
    return context_.so.get(playTimeKey).toInt();
}

void SysUtil::resetPlayData()
{
    // Clears the play time and the ad view counts and touches no other key itself. The flush comes
    // last, so that it follows both resets.
    context_.so.set(playTimeKey, 0);
    adViews_.resetViewsCounts();
    context_.so.flush();
}

std::string SysUtil::getUserId()
{
    return userId(context_.so, context_.system);
}

bool SysUtil::isSupportedPushNotification() const
{
    return services_.pushNotification.isSupported();
}

bool SysUtil::hasPushNotificationAuth() const
{
    // Also false until the push service has been set up, whatever the device has granted.
    return services_.pushNotification.hasAuthorisation();
}

bool SysUtil::canOpenPushNotificationDeviceSettings() const
{
    return services_.pushNotification.canOpenDeviceSettings();
}

void SysUtil::openPushNotificationDeviceSettings()
{
    services_.pushNotification.openDeviceSettings();
}

bool SysUtil::isSupportedLocalNotification() const
{
    return services_.notification.isSupported();
}

bool SysUtil::hasLocalNotificationAuth() const
{
    return services_.notification.hasAuthorisation();
}

bool SysUtil::canOpenLocalNotificationDeviceSettings() const
{
    return services_.notification.canOpenDeviceSettings();
}

void SysUtil::openLocalNotificationDeviceSettings()
{
    services_.notification.openDeviceSettings();
}

void SysUtil::initLocalNotification(bool enableNotificationsWhenActive)
{
    // Services::start() initialises push notifications but not local ones, so this has to be
    // called for them.
    services_.notification.initialize(enableNotificationsWhenActive);
}

void SysUtil::reserveLocalNotification(std::string_view title, std::string_view message, int delaySec,
                                       std::optional<std::string_view> channelId)
{
    // Without a channel the default one is used. Services::onActivate() cancels reservations, so
    // one that is still waiting doesn't outlast the player's return to the game.
    services_.notification.reserveNotification(title, message, delaySec,
                                               channelId.value_or(MyNotifications::defaultChannel));
}

void SysUtil::cancelReservedLocalNotifications()
{
    services_.notification.cancelReservedNotifications();
}

} // namespace sorabi
