#include "services/MyPushNotifications.h"

#include "base/Device.h"
#include "base/Url.h"
#include "platform/Files.h"
#include "platform/NativeContracts.h"
#include "platform/System.h"
#include "runtime/Runtime.h"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <sstream>

namespace sorabi {
namespace {

constexpr std::string_view tokenKey = "System.FCMToken";
constexpr std::string_view sentAtKey = "System.FCMTokenSentAt";
constexpr int maxUploadRetries = 2;

/// As in "Tue Feb 1 00:00:00 GMT+0900 2000".
constexpr std::string_view datePattern = "EEE MMM d HH:mm:ss 'GMT'Z yyyy";

std::optional<WallTime> parseDate(const std::string& text)
{
    using namespace std::chrono;
    std::istringstream in{text};
    in.imbue(std::locale::classic());
    std::tm local{};
    int offset = 0; // hours and minutes, as in +0900
    int yearNumber = 0;
    if (!(in >> std::get_time(&local, "%a %b %d %H:%M:%S GMT") >> offset >> yearNumber))
        return std::nullopt;
    const sys_days date{year{yearNumber} / (local.tm_mon + 1) / local.tm_mday};
    return date + hours{local.tm_hour - offset / 100} + minutes{local.tm_min - offset % 100} +
           seconds{local.tm_sec};
}

std::string describeService(bool notificationsWhenActive, bool sandboxMode)
{
    using Json = nlohmann::ordered_json;
    const Json open{{"id", "OPEN"}, {"title", "開く"}};
    const Json news{{"id", "NEWS"}, {"actions", Json::array({open})}};
    return Json{
        {"provider", "fcm"},
        {"sandboxMode", sandboxMode},
        {"notificationsWhenActive", notificationsWhenActive},
        {"categories", Json::array({news})},
        {"channels", Json::array({Json{{"id", "news_channel"}, {"name", "新作のお知らせ"}},
                                  Json{{"id", "default_channel"}, {"name", "その他"}}})},
    }
        .dump();
}

} // namespace

MyPushNotifications::MyPushNotifications(const ServiceContext& context)
    : NotificationService("MyPushNotifications", context, native::push::id,
                          std::bind_front(&MyPushNotifications::onStatus, this)),
      context_(context), os_(serverOsName(Device{context.system})),
      env_(context.files.exists(context.files.installDirectory() / "dev.env") ? "development" : "production"),
      api_(context.runtime, context.http, context.system, "MyPushNotifications_API")
{
    logInfo("PushNotifications.VERSION: " + extensionVersion);
    api_.setMethod(HttpMethod::post);
    api_.successHandler = [this](const std::string&) {
        setForDB(sentAtKey, context_.system.formatDate(context_.runtime.clock().now(), datePattern, "en-US"),
                 true);
    };
    api_.errorHandler = [this](const std::string&, int, int retryCount) {
        if (retryCount >= maxUploadRetries)
            api_.abortRequest();
    };
}

void MyPushNotifications::initialize(bool notificationsWhenActive, bool sandboxMode)
{
    if (!isSupported())
        return logInfo("init() @ この端末はサポートされていません。");
    setUp(describeService(notificationsWhenActive, sandboxMode));
}

std::string MyPushNotifications::authorisationStatus() const
{
    return isSetUp() ? permissionStatus() : "unsupported";
}

bool MyPushNotifications::isAuthorisationRequired() const
{
    return authorisationStatus() == native::permission::notDetermined;
}

void MyPushNotifications::requestAuthorisation(Callback callback)
{
    if (!isSetUp())
        return callback();
    if (const std::string status = permissionStatus(); status != native::permission::notDetermined) {
        logInfo("requestAuthorisation() @ スキップ: 既に承認可否を選択済み => " + status);
        return callback();
    }
    authorisationCallback_ = std::move(callback);
    callNative(native::permission::request);
}

void MyPushNotifications::registerDevice(Callback callback)
{
    if (!isSetUp())
        logWarning("register() @ スキップ: 初期化されていない");
    if (!isSetUp() || registration_ != Registration::none)
        return runOnce(callback);
    registration_ = Registration::underWay;
    registerCallback_ = std::move(callback);
    callNative(native::push::registerDevice);
}

void MyPushNotifications::checkAuthStatusUpdate()
{
    if (registration_ == Registration::none && hasAuthorisation())
        registerDevice();
}

std::optional<std::string> MyPushNotifications::fcmToken() const
{
    const SaveValue token = getFromDB(tokenKey);
    return token.isNone() ? std::nullopt : std::optional{token.toText()};
}

void MyPushNotifications::dispose()
{
    api_.dispose();
    authorisationCallback_ = nullptr;
    registerCallback_ = nullptr;
    NotificationService::dispose();
}

void MyPushNotifications::onStatus(const std::string& code, const std::string& payload)
{
    using namespace native::notifications;
    if (code == native::permission::changed) {
        logInfo("requestAuthorisation() @ 承認情報更新。 authStatus: " + payload);
        runOnce(authorisationCallback_);
    } else if (code == received || code == selected || code == action || code == groupSelected) {
        noteNotification(code, payload);
    } else if (registration_ == Registration::underWay) {
        onRegistrationEvent(code, payload);
    }
}

void MyPushNotifications::onRegistrationEvent(const std::string& code, const std::string& payload)
{
    using namespace native::push;
    if (code == tokenChanged) {
        checkToken(payload);
    } else if (code == registerSuccess) {
        registration_ = Registration::done;
        checkToken(payload);
        runOnce(registerCallback_);
    } else if (code == registerFailed) {
        logError("registerFailedHandler() @ サービス登録失敗。code: " + payload);
        registration_ = Registration::none;
        runOnce(registerCallback_);
    } else if (code == registerError || code == unregistered) {
        logError("register() @ " + code + ": " + payload);
    }
}

void MyPushNotifications::checkToken(const std::string& token)
{
    if (const auto stored = fcmToken(); stored != token) {
        setForDB(tokenKey, token, true);
        upload(token, stored);
    } else if (isResendDue()) {
        upload(token, std::nullopt);
    }
}

bool MyPushNotifications::isResendDue() const
{
    const SaveValue stored = getFromDB(sentAtKey);
    if (stored.isNone())
        return true;
    const auto sentAt = parseDate(stored.toText());
    return sentAt && context_.runtime.clock().now() - *sentAt >= std::chrono::days{TOKEN_RESEND_DAYS};
}

void MyPushNotifications::upload(const std::string& token, const std::optional<std::string>& oldToken)
{
    Url::Fields query{
        {"app_id", std::to_string(AppState::appID)}, {"os", os_}, {"env", env_}, {"token", token}};
    if (oldToken)
        query.emplace_back("old_token", *oldToken);
    api_.setUrl(Url::https(context_.app.settings.pushHost, "/api/v1/firebase_token", query));
    api_.sendRequest();
}

} // namespace sorabi
