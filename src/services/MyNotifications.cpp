#include "services/MyNotifications.h"

#include "base/Device.h"
#include "platform/NativeContracts.h"
#include "services/MyAnalytics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace sorabi {

using Json = nlohmann::ordered_json;

MyNotifications::MyNotifications(const ServiceContext& context, MyAnalytics& analytics)
    : NotificationService("MyNotifications", context, native::local::id,
                          std::bind_front(&MyNotifications::onStatus, this)),
      analytics_(analytics), random_(context.system), android_(Device{context.system}.isAndroid())
{
    logInfo("Notifications.VERSION: " + extensionVersion);
}

void MyNotifications::initialize(bool notificationsWhenActive)
{
    if (!isSupported())
        return logInfo("init() @ この端末はサポートされていません。");
    logInfo(fmt::format("init() @ 機能を有効化します。notificationsWhenActive: {}", notificationsWhenActive));
    notificationsWhenActive_ = notificationsWhenActive;

    const Json channel{{"id", defaultChannel}, {"name", "アプリからのお知らせ"}};
    const Json service{{"notificationsWhenActive", notificationsWhenActive},
                       {"channels", Json::array({channel})}};
    setUp(service.dump());
}

void MyNotifications::reserveNotification(std::string_view title, std::string_view message, int delaySec,
                                          std::string_view channelId)
{
    if (!useNotification())
        return logWarning("reserveNotification() @ 通知機能が有効化されていません。");
    if (!hasAuthorisation())
        return logWarning("reserveNotification() @ 通知が許可されていません。");
    logInfo(fmt::format("reserveNotification() @ title: {}, message: {}, delaySec: {}", title, message,
                        delaySec));
    if (title.empty() || message.empty() || delaySec <= 0)
        return logWarning("reserveNotification() @ パラメータに不備があります。");

    const Json notification{
        {"id", static_cast<std::int32_t>(random_.rangeUint(1, std::numeric_limits<std::uint32_t>::max()))},
        {"channel", channelId},
        {"icon", "ic_stat_vl_default"},
        {"alert", title},
        {"title", title},
        {"body", message},
        {"delay", delaySec},
    };
    callNative(native::local::notify, {notification.dump()});
}

void MyNotifications::cancelReservedNotifications()
{
    if (!useNotification())
        return logDebug("cancelReservedNotifications() @ 通知機能が有効化されていません。");
    callNative(native::local::cancelAll);
    if (android_)
        callNative(native::local::setBadgeNumber, {0});
}

void MyNotifications::onStatus(const std::string& code, const std::string& payload)
{
    if (!useNotification())
        return;
    if (code != native::notifications::received && code != native::notifications::selected)
        return logInfo(fmt::format("{} @ {}", code, payload));
    if (noteNotification(code, payload)) {
        logInfo("notificationHandler() @ 通知からアプリを起動した。");
        analytics_.sendEvent("SYS_StartupFromNotification");
    }
}

} // namespace sorabi
