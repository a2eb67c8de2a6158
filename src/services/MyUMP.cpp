/*
 * Turns the consent service's events into callbacks that run once. An update and a form each store
 * their callback, subscribe, and only then start the native work; the event handler ends the
 * listening and runs the callback. An update may go round through retryUpdate() first, with its
 * callback still pending. Both ways of showing a form meet in awaitDismissal() and finish in
 * endForm().
 */
#include "services/MyUMP.h"

#include "base/Device.h"
#include "platform/NativeContracts.h"
#include "runtime/Runtime.h"
#include "services/NativeService.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr Milliseconds baseRetryDelay{500};
constexpr int maxDoublings = 6;

} // namespace

MyUMP::MyUMP(const ServiceContext& context)
    : SystemBaseClass("MyUMP"), runtime_(context.runtime), ios_(Device{context.system}.isIos()),
      ump_(context.extensions, Device{context.system})
{
    logInfo("UMP.VERSION: " + versionOf(context.extensions, native::consent::id));
}

void MyUMP::requestConsentInfoUpdate(std::function<void(bool)> callback)
{
    logInfo("requestConsentInfoUpdate() @ セットアップ開始");
    setupCompletionCallback_ = std::move(callback);
    requestParams_ = {};
    // What counts is that the list was set, so an empty one also means test mode. The consent
    // state is reset first, so that the test starts without an earlier answer.
    if (testDeviceIds_) {
        ump_.reset();
        requestParams_.consentDebugSettings = ConsentDebugSettings{DebugGeography::eea, *testDeviceIds_};
    }
    // Connected once for the request and all its retries: retryUpdate() only sends the request
    // again, with the same stored parameters.
    updateListener_ = ump_.consentInfoUpdated.connect(std::bind_front(&MyUMP::onUpdated, this));
    ump_.requestConsentInfoUpdate(requestParams_);
}

void MyUMP::onUpdated(const std::optional<FormError>& error)
{
    if (error) {
        logError("requestConsentInfoUpdate() @ 同意情報の更新に失敗。" + error->describe());
        // The code for a lost connection differs between iOS and other platforms. Only that error
        // is retried; any other one ends the update and reports false.
        if (error->errorCode == (ios_ ? RequestErrorCode::NETWORK : FormErrorCode::INTERNET_ERROR))
            return retryUpdate();
    } else {
        logStatusReport();
    }
    updateListener_.cancel();
    // The listener is cancelled and the member emptied before the callback runs, so the callback
    // may start another update without its listener or callback being wiped here.
    std::exchange(setupCompletionCallback_, nullptr)(!error);
}

void MyUMP::retryUpdate()
{
    ++retryCount_;
    // The count is raised first, so count 1 waits 500 * 2 = 1000 ms and count 2 waits 2000. From
    // count 6 on the delay stays at 500 * 64 = 32000 ms, which also keeps the shift from
    // overflowing.
    const Milliseconds delay = baseRetryDelay * (1 << std::min(retryCount_, maxDoublings));
    logInfo(fmt::format("requestConsentInfoUpdate() @ リトライ待機中... (試行回数:{}, 遅延:{}ミリ秒)",
                        retryCount_, delay.count()));
    retryTimer_ = runtime_.after(delay, [this] { ump_.requestConsentInfoUpdate(requestParams_); });
}

void MyUMP::showConsentForm(std::function<void()> callback)
{
    formDismissedCallback_ = std::move(callback);
    // The same subscription member serves first the loading and then the dismissal, since a form
    // is only ever in one of these stages.
    formListener_ = ump_.consentFormLoaded.connect(std::bind_front(&MyUMP::onFormLoaded, this));
    ump_.loadConsentForm();
}

void MyUMP::loadAndShowConsentFormIfRequired(std::function<void()> callback)
{
    formDismissedCallback_ = std::move(callback);
    awaitDismissal();
    ump_.loadAndShowConsentFormIfRequired();
}

void MyUMP::onFormLoaded(const std::optional<FormError>& error)
{
    if (error) {
        logError("consentFormLoadFailureHandler() @ 同意フォームのロード失敗。\n" + error->describe());
        endForm();
    } else if (!ump_.isConsentFormAvailable()) {
        logError("consentFormLoadSuccessHandler() @ 同意フォーム利用不可");
        endForm();
    } else {
        // Replaces the loading listener before the form is shown, so that its dismissal can't be
        // missed.
        awaitDismissal();
        ump_.show();
    }
}

void MyUMP::awaitDismissal()
{
    formListener_ = ump_.consentFormDismissed.connect([this](const std::optional<FormError>& error) {
        logStatusReport();
        // An error is only logged. The callback runs all the same, so the caller isn't left
        // waiting for a form that never appeared.
        if (error)
            logError("consentFormDismissedHandler() @ 同意フォームの表示エラー。\n" + error->describe());
        endForm();
    });
}

void MyUMP::endForm()
{
    // Cancelled before the callback runs, because the callback may open another form and connect a
    // new listener in this member.
    formListener_.cancel();
    runOnce(formDismissedCallback_);
}

bool MyUMP::isConsentRequired() const
{
    return statusFor("isConsentRequired") == ConsentStatus::REQUIRED;
}

bool MyUMP::isConsentObtained() const
{
    const std::string status = statusFor("isConsentObtained");
    // An unknown status counts as not obtained. Since isConsentRequired() also says no to it, both
    // questions can be answered with false before an update has succeeded.
    return status != ConsentStatus::UNKNOWN && status != ConsentStatus::REQUIRED;
}

bool MyUMP::isPrivacyOptionsRequired() const
{
    return ump_.getPrivacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::REQUIRED;
}

std::string MyUMP::statusFor(std::string_view question) const
{
    std::string status = consentStatus();
    if (status == ConsentStatus::UNKNOWN)
        logWarning(fmt::format(
            "{}() @ 同意ステータスが Unknown でした。セットアップが未完了の可能性があります。", question));
    return status;
}

void MyUMP::logStatusReport() const
{
    if (!isEnabledDebugLog) // the report costs seven native calls
        return;
    logDebug(fmt::format("testDevice: {}, geography: {}, status: {}, required: {}, formAvailable: {}, "
                         "privacyOptions: {}, canRequestAds: {}",
                         ump_.isTestDevice(), ump_.getDebugGeography(), consentStatus(), isConsentRequired(),
                         ump_.isConsentFormAvailable(), ump_.getPrivacyOptionsRequirementStatus(),
                         canRequestAds()));
}

} // namespace sorabi
