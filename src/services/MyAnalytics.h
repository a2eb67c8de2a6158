#pragma once

#include "services/ApiHelper.h"
#include "services/MyAnalyticsEvent.h"
#include "services/ServiceContext.h"

#include <deque>

namespace sorabi {

/// The game's own events, reported to our server one at a time and in order. The queue is saved at every
/// suspend. The desktop goes through the motions but sends nothing.
class MyAnalytics : public SystemBaseClass {
public:
    explicit MyAnalytics(const ServiceContext& context);

    /// A name is ASCII letters, digits and "-"; "_" becomes "-" and anything else is refused.
    void sendEvent(std::string_view eventName);
    /// At most once per installation.
    void sendEventUnique(std::string_view eventName);
    /// The first begin or clear of a stage is reported once; with `sendTotalEvent` this one is counted as
    /// well.
    void sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent);

    void onDeactivate() override;
    void dispose() override;

private:
    /// The events of one kind that must not be sent again.
    struct SentList {
        std::string_view key;
        std::vector<std::string> names;
    };

    void enqueue(std::string_view caller, std::string_view eventName, MyAnalyticsEvent::Kind kind);
    void sendLoop();
    void completeEvent();
    std::string urlFor(const MyAnalyticsEvent& event) const;
    SentList* sentListFor(const MyAnalyticsEvent& event);
    std::vector<std::string> load(std::string_view key) const;
    void store(std::string_view key, const std::vector<std::string>& items);

    ServiceContext context_;
    bool ios_;
    bool isProduction_;
    ApiHelper api_;
    SentList sentUniqueEvents_;
    SentList sentStageEvents_;
    std::deque<MyAnalyticsEvent> waitingQueue_;
    std::optional<MyAnalyticsEvent> currentSendingEvent_;
    Subscription sendLoop_;
};

} // namespace sorabi
