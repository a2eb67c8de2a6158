#include "services/MyOptIn.h"

#include "base/Device.h"
#include "services/MyIDFA.h"
#include "services/MyPushNotifications.h"
#include "services/MyUMP.h"

#include <fmt/format.h>

namespace sorabi {

MyOptIn::MyOptIn(MyPushNotifications& push, MyIDFA& idfa, MyUMP& ump,
                 std::function<void()> completionCallback)
    : SystemBaseClass("MyOptIn"), push_(push), idfa_(idfa), ump_(ump),
      completionCallback_(std::move(completionCallback))
{
}

void MyOptIn::start(const Device& device)
{
    if (device.isWindows())
        onConsentUpdated(true);
    else
        ump_.requestConsentInfoUpdate([this](bool success) { onConsentUpdated(success); });
}

void MyOptIn::call()
{
    if (isWalking_ || optInCompleted_)
        return;
    logInfo("call() @ オプトイン開始");
    if (!isSetUp_) {
        // The consent information is not in yet. The player is not kept waiting for it.
        setUp();
        return call();
    }
    isWalking_ = true;
    callNextOptIn();
}

void MyOptIn::onActivate()
{
    SystemBaseClass::onActivate();
    if (const Step step = std::exchange(waitingOptIn_, nullptr))
        (this->*step)();
}

void MyOptIn::onConsentUpdated(bool success)
{
    logDebug(fmt::format("onConsentUpdated() @ success: {}", success));
    if (isSetUp_)
        completionCallback_(); // too late for a question, but the services still hear the result
    else
        setUp();
}

void MyOptIn::setUp()
{
    if (push_.hasAuthorisation())
        registerPush();
    const bool mustAskTracking = idfa_.isAuthorisationRequired();
    if (!mustAskTracking)
        idfa_.getIDFA([this] { callNextOptIn(); });

    if (push_.isAuthorisationRequired())
        optInChain_.push_back(&MyOptIn::optInPush);
    if (mustAskTracking)
        optInChain_.push_back(&MyOptIn::optInIDFA);
    if (ump_.isConsentRequired())
        optInChain_.push_back(&MyOptIn::optInUMP);

    isSetUp_ = true;
    callNextOptIn();
}

void MyOptIn::callNextOptIn()
{
    if (optInChain_.empty()) {
        completionCallback_();
        optInCompleted_ = true;
        return;
    }
    if (!isWalking_)
        return;

    const Step step = optInChain_.front();
    optInChain_.pop_front();
    if (isActive)
        (this->*step)();
    else
        waitingOptIn_ = step;
}

void MyOptIn::optInPush()
{
    logInfo("optInPush() @ プッシュ通知オプトイン開始");
    push_.requestAuthorisation([this] {
        callNextOptIn();
        registerPush();
    });
}

void MyOptIn::optInIDFA()
{
    logInfo("optInIDFA() @ IDFA オプトイン開始");
    idfa_.requestAuthorisation([this] { idfa_.getIDFA([this] { callNextOptIn(); }); });
}

void MyOptIn::optInUMP()
{
    logInfo("optInUMP() @ UMP オプトイン開始");
    const bool tracking = idfa_.hasAuthorisation();
    const bool required = ump_.isConsentRequired();
    if (tracking && required)
        return ump_.showConsentForm([this] { callNextOptIn(); });

    logInfo(fmt::format("optInUMP() @ スキップ: 同意確認が不要 (IDFA Auth: {}, UMP Required: {})", tracking,
                        required));
    callNextOptIn();
}

void MyOptIn::registerPush()
{
    logInfo("registerPush @ プッシュ通知サービス登録開始...");
    push_.registerDevice([this] { logInfo("registerPush @ プッシュ通知サービス登録完了"); });
}

} // namespace sorabi
