#pragma once

#include "base/Random.h"
#include "base/SystemBaseClass.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "runtime/Signal.h"

#include <optional>

namespace sorabi {

class Device;
class Runtime;

/// The device as our servers name it: "ios", "android" or "other".
std::string serverOsName(const Device& device);

struct ApiRequestInfo {
    std::optional<WallTime> date;
    std::optional<HttpMethod> method;
    std::string url;
    int responseCode = -1;
    std::string responseData;
};

struct ApiRetryPolicy {
    bool retry = true;
    Milliseconds timeout = std::chrono::seconds{10};
    Milliseconds retryDelay = std::chrono::seconds{10};
};

/// One caller's line to one address of our servers. A failed attempt is repeated without limit, unless the
/// error handler aborts it. What a reply means is the caller's business.
class ApiHelper : public SystemBaseClass {
public:
    ApiHelper(Runtime& runtime, Http& http, System& system, std::string writer = "API",
              bool enableDebugLog = false, IFLogger* sink = nullptr);

    /// It may dispose of or destroy this object.
    std::function<void(const std::string& reply)> successHandler;
    /// Called for each failed attempt, before the decision to retry. It may abort or dispose, but not
    /// destroy.
    std::function<void(const std::string& description, int httpStatus, int retryCount)> errorHandler;

    /// With `addRnd`, every attempt carries a fresh "rnd" that defeats caches.
    void setUrl(std::string url, const ApiRetryPolicy& policy = {}, bool addRnd = true);
    void setMethod(HttpMethod method) { request_.method = method; }
    void setData(std::string body) { request_.body = std::move(body); }
    void setCustomURLRequest(HttpRequest request, const ApiRetryPolicy& policy = {});
    /// Back to a GET without a body; the address stays.
    void resetURLRequest() { request_ = {}; }

    /// Abandons whatever is outstanding and starts afresh.
    void sendRequest();
    void resetRequest();
    void abortRequest();
    /// Asks again after the retry delay, for a reply that the caller could not use.
    void retryRequest();
    /// Cuts the wait for a pending retry short.
    void forceRetryRequest();

    ApiRequestInfo getLastRequestInfo() const;

    void dispose() override;

private:
    void attempt();
    void complete(const HttpResponse& response);
    void fail(const std::string& description);
    void scheduleRetry();
    void retry();

    Runtime& runtime_;
    Http& http_;
    Random random_;

    std::string url_;
    ApiRetryPolicy policy_;
    bool addRnd_ = true;
    HttpRequest request_; ///< With the address as it was last sent.

    int retryCount_ = 0;
    int httpStatusCode_ = -1;
    std::string reply_;
    std::optional<WallTime> lastRequestTime_; ///< None once aborted.

    std::unique_ptr<HttpCall> call_;
    Subscription timeoutTimer_;
    Subscription retryTimer_;
};

} // namespace sorabi
