#pragma once

#include "base/SystemBaseClass.h"

#include <deque>
#include <functional>
#include <optional>

namespace sorabi {

class Device;
class MyIDFA;
class MyPushNotifications;
class MyUMP;

/// Asks whichever of three questions are still open, in this order: push notifications, tracking, privacy
/// consent. The services that depend on the answers are started by the completion callback.
///
/// That callback may run more than once, since the advertising identifier or the consent information can
/// arrive after the chain has ended.
class MyOptIn : public SystemBaseClass {
public:
    MyOptIn(MyPushNotifications& push, MyIDFA& idfa, MyUMP& ump, std::function<void()> completionCallback);

    /// Finds out what has to be asked. If that is nothing, the chain ends without waiting for call().
    void start(const Device& device);
    /// Asks the questions; only the first call counts. It comes as the player leaves the title.
    void call();
    bool optInCompleted() const { return optInCompleted_; }

    /// Asks the question that came due while the game was away.
    void onActivate() override;

private:
    using Step = void (MyOptIn::*)();

    void onConsentUpdated(bool success);
    void setUp();
    void callNextOptIn();
    void optInPush();
    void optInIDFA();
    void optInUMP();
    void registerPush();

    MyPushNotifications& push_;
    MyIDFA& idfa_;
    MyUMP& ump_;
    std::function<void()> completionCallback_;

    std::deque<Step> optInChain_;
    Step waitingOptIn_ = nullptr;
    bool isSetUp_ = false;
    bool isWalking_ = false;
    bool optInCompleted_ = false;
};

} // namespace sorabi
