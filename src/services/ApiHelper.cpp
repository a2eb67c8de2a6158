/*
 * Sends an HTTP request and repeats it after a delay when it fails or times out. attempt() starts
 * the timeout timer and the call together, and the first to finish leads to complete() or fail(),
 * which drop both. fail() tells the error handler and then goes back to attempt() by way of
 * scheduleRetry() and retry(). abortRequest() also empties the time of the last request, which is
 * how fail() learns that its handler has aborted.
 */
#include "services/ApiHelper.h"

#include "base/Device.h"
#include "runtime/Runtime.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr int maxRnd = 999;

} // namespace

std::string serverOsName(const Device& device)
{
    return std::string{device.isIos() || device.isAndroid() ? device.osName() : Device::OS_OTHER};
}

ApiHelper::ApiHelper(Runtime& runtime, Http& http, System& system, std::string writer, bool enableDebugLog,
                     IFLogger* sink)
    : SystemBaseClass(std::move(writer), enableDebugLog, sink), runtime_(runtime), http_(http),
      random_(system)
{
}

void ApiHelper::setUrl(std::string url, const ApiRetryPolicy& policy, bool addRnd)
{
    logDebug(fmt::format("setUrl() @ url: {}, retry: {}, timeout: {} ms, retryDelay: {} ms", url,
                         policy.retry, policy.timeout.count(), policy.retryDelay.count()));
    url_ = std::move(url);
    policy_ = policy;
    addRnd_ = addRnd;
    retryCount_ = 0;
}

void ApiHelper::setCustomURLRequest(HttpRequest request, const ApiRetryPolicy& policy)
{
    request_ = std::move(request);
    // addRnd_ is handed back to setUrl() so that the earlier choice stays in force.
    setUrl(request_.url, policy, addRnd_);
}

void ApiHelper::sendRequest()
{
    if (url_.empty())
        return logError("sendRequest() @ URL が指定されていません。");
    resetRequest();
}

void ApiHelper::resetRequest()
{
    abortRequest();
    retryCount_ = 0;
    attempt();
}

void ApiHelper::abortRequest()
{
    logDebug("abortRequest()");
    lastRequestTime_.reset();
    call_.reset();
    timeoutTimer_.cancel();
    retryTimer_.cancel();
}

void ApiHelper::retryRequest()
{
    // Drops the running call and both timers but keeps the retry count, unlike resetRequest().
    abortRequest();
    scheduleRetry();
}

void ApiHelper::forceRetryRequest()
{
    // Acts only while a retry is waiting, so a call in progress is not cut off.
    if (policy_.retry && retryTimer_.active())
        retry();
}

ApiRequestInfo ApiHelper::getLastRequestInfo() const
{
    if (isDisposed)
        return {};
    return {lastRequestTime_, request_.method, request_.url, httpStatusCode_, reply_};
}

void ApiHelper::dispose()
{
    abortRequest();
    successHandler = nullptr;
    errorHandler = nullptr;
    SystemBaseClass::dispose();
}

void ApiHelper::attempt()
{
    if (isDisposed)
        return;
    request_.url = url_;
    // "a.php" becomes "a.php?rnd=57", and "a.php?x=1" becomes "a.php?x=1&rnd=57". Starting from
    // url_ each time keeps the numbers from piling up over retries.
    if (addRnd_)
        request_.url +=
            fmt::format("{}rnd={}", url_.find('?') == url_.npos ? '?' : '&', random_.range(0, maxRnd));
    logDebug("request() @ url: " + request_.url);

    // Cleared so that getLastRequestInfo() does not pair this attempt with the previous answer.
    httpStatusCode_ = -1;
    reply_.clear();
    lastRequestTime_ = runtime_.clock().now();
    timeoutTimer_ = runtime_.after(policy_.timeout, [this] { fail("Timeout."); });
    call_ = http_.send(request_, [this](const HttpResponse& response) { complete(response); });
}

void ApiHelper::complete(const HttpResponse& response)
{
    httpStatusCode_ = response.status;
    if (!response.ok()) {
        const bool refused = response.outcome == HttpResponse::Outcome::securityError;
        return fail((refused ? "SecurityError: " : "IOError: ") + response.error);
    }

    logDebug(fmt::format("complete() @ status: {}", response.status));
    call_.reset();
    timeoutTimer_.cancel();
    retryCount_ = 0;
    reply_ = response.body;
    // This must stay the last step, as the handler may destroy this object. For the same reason it
    // is given the response's body and not reply_.
    if (const auto handler = successHandler) // a copy, since disposing drops the original
        handler(response.body);
}

void ApiHelper::fail(const std::string& description)
{
    logError("error() @ " + description);
    // Dropped before the handler runs, so that a call found afterwards must be one the handler
    // started.
    call_.reset();
    timeoutTimer_.cancel();
    if (const auto handler = errorHandler)
        handler(description, httpStatusCode_, retryCount_);

    if (call_ || retryTimer_.active()) // the handler has asked again by itself
        return;
    const bool aborted = !lastRequestTime_;
    // A handler that aborted or disposed has emptied the time, which ends the retries here.
    if (aborted || !policy_.retry) {
        abortRequest();
        retryCount_ = 0;
        return;
    }
    // Raised after the handler has run, so the first failure reports 0 and the second 1.
    ++retryCount_;
    scheduleRetry();
}

void ApiHelper::scheduleRetry()
{
    if (!isDisposed)
        retryTimer_ = runtime_.after(policy_.retryDelay, [this] { retry(); });
}

void ApiHelper::retry()
{
    logInfo(fmt::format("retryHandler() @ Retrying... ({})", retryCount_));
    abortRequest();
    attempt();
}

} // namespace sorabi
