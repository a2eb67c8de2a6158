#include "services/MyAnalytics.h"

#include "base/Device.h"
#include "base/Str.h"
#include "base/Url.h"
#include "platform/System.h"
#include "runtime/Runtime.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

using namespace std::chrono_literals;
using Kind = MyAnalyticsEvent::Kind;

constexpr std::string_view waitingKey = "System.SendWaitingEvents";
constexpr std::string_view sentUniqueKey = "System.SentUniqueEvents";
constexpr std::string_view sentStageKey = "System.SentUniqueStageEvents";

bool isValidName(std::string_view name)
{
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";
    return !name.empty() && name.find_first_not_of(allowed) == name.npos;
}

} // namespace

MyAnalytics::MyAnalytics(const ServiceContext& context)
    : SystemBaseClass("MyAnalytics", context.so), context_(context), ios_(Device{context.system}.isIos()),
      isProduction_(ios_ || Device{context.system}.isAndroid()),
      api_(context.runtime, context.http, context.system, "MyAnalytics_API"),
      sentUniqueEvents_{sentUniqueKey, load(sentUniqueKey)}, sentStageEvents_{sentStageKey,
                                                                              load(sentStageKey)},
      sendLoop_(context.runtime.onFrame([this] { sendLoop(); }))
{
    api_.successHandler = [this](const std::string&) { completeEvent(); };
    for (const std::string& stored : load(waitingKey))
        waitingQueue_.push_back(MyAnalyticsEvent::createFrom(stored));
}

void MyAnalytics::sendEvent(std::string_view eventName)
{
    enqueue("sendEvent", eventName, Kind::plain);
}

void MyAnalytics::sendEventUnique(std::string_view eventName)
{
    enqueue("sendEventUnique", eventName, Kind::unique);
}

void MyAnalytics::sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent)
{
    const std::string what = fmt::format("{:03}-{}", stageNo, isClearEvent ? "Clear" : "Begin");
    waitingQueue_.push_back({"Stage-First-" + what, Kind::stage});
    if (sendTotalEvent)
        waitingQueue_.push_back({"Stage-Total-" + what, Kind::stage});
}

void MyAnalytics::onDeactivate()
{
    SystemBaseClass::onDeactivate();
    api_.abortRequest();
    if (auto interrupted = std::exchange(currentSendingEvent_, std::nullopt))
        waitingQueue_.push_front(std::move(*interrupted));

    std::vector<std::string> waiting;
    for (const MyAnalyticsEvent& event : waitingQueue_)
        waiting.push_back(event.toString());
    store(waitingKey, waiting);
}

void MyAnalytics::dispose()
{
    sendLoop_.cancel();
    api_.dispose();
    SystemBaseClass::dispose();
}

void MyAnalytics::enqueue(std::string_view caller, std::string_view eventName, Kind kind)
{
    std::string event = Str::replaceAll(eventName, "_", "-");
    logInfo(fmt::format("{}() @ Event: {}", caller, event));
    if (isValidName(event))
        waitingQueue_.push_back({std::move(event), kind});
    else
        logWarning(fmt::format(
            "{}() @ 使用不可の文字が含まれているためイベントのため送信しません。 Event: {}", caller, event));
}

void MyAnalytics::sendLoop()
{
    if (!isActive || currentSendingEvent_ || waitingQueue_.empty())
        return;
    const MyAnalyticsEvent event = std::move(waitingQueue_.front());
    waitingQueue_.pop_front();
    if (const SentList* sent = sentListFor(event);
        sent && std::ranges::count(sent->names, event.shortName()) > 0)
        return logDebug("送信済みのためスキップ @ Event: " + event.toLogString());

    currentSendingEvent_ = event;
    if (!isProduction_) {
        logInfo("iOS または Android 環境ではないので実際には送信しません。");
        return completeEvent();
    }
    api_.setUrl(urlFor(event), {.timeout = 30s, .retryDelay = 30s});
    api_.sendRequest();
}

void MyAnalytics::completeEvent()
{
    const MyAnalyticsEvent event = *std::exchange(currentSendingEvent_, std::nullopt);
    logInfo("イベント送信完了 @ Event: " + event.toLogString());
    if (SentList* sent = sentListFor(event)) {
        sent->names.push_back(event.shortName());
        store(sent->key, sent->names);
    }
}

std::string MyAnalytics::urlFor(const MyAnalyticsEvent& event) const
{
    Url::Fields query{
        {"app_id", std::to_string(AppState::appID)},
        {"os", ios_ ? "1" : "2"},
        {"v_no", context_.system.appVersion()},
        {"event_user_kubun", std::to_string(getFromDB("System.EventUserKubun").toInt())},
    };
    if (getFromDB("install").toInt() == 1)
        query.emplace_back("install_date", getFromDB("install_date_label").toText());
    query.emplace_back("prefix", event.eventName);
    return Url::https(context_.app.settings.domain, "/api_v1/send_event_ver2.php", query);
}

MyAnalytics::SentList* MyAnalytics::sentListFor(const MyAnalyticsEvent& event)
{
    if (event.kind == Kind::unique)
        return &sentUniqueEvents_;
    if (event.kind == Kind::stage && event.eventName.find("First") != std::string::npos)
        return &sentStageEvents_;
    return nullptr;
}

std::vector<std::string> MyAnalytics::load(std::string_view key) const
{
    std::vector<std::string> items = Str::split(getFromDB(key).toText(), ",");
    std::erase(items, "");
    return items;
}

void MyAnalytics::store(std::string_view key, const std::vector<std::string>& items)
{
    setForDB(key, fmt::format("{}", fmt::join(items, ",")), true);
}

} // namespace sorabi
