#pragma once

#include "base/Random.h"
#include "base/Url.h"
#include "platform/Http.h"
#include "runtime/Signal.h"

namespace sorabi {

class Runtime;

/// The transport of the save transfer: one form-encoded request at a time, with a fixed time-out.
class MyHTTP {
public:
    /// The reply's fields, over "as_stat" and "http_stat": 1 and "complete", 8 and "timeout", or 9 and
    /// "error". A reply that is no form counts as an error.
    using Record = Url::FieldMap;
    using Callback = std::function<void(const Record&)>;

    MyHTTP(Runtime& runtime, Http& http, System& system, std::string host);

    /// Both call back exactly once, and the callback may start the next request. While a request is in flight
    /// they give false, send nothing and never call back.
    bool _request(std::string_view path, const Url::Fields& fields, Callback callback);
    bool _request_get(std::string_view path, const Url::Fields& fields, Callback callback);

    void setRootDir(std::string folder) { rootDir_ = std::move(folder); }
    std::string getRootURL() const;
    bool is_setuzokuchu() const { return call_ != nullptr; }

private:
    bool start(HttpMethod method, std::string_view path, const Url::Fields& fields, Callback callback);
    void finish(const Record& record);

    Runtime& runtime_;
    Http& http_;
    Random random_;
    std::string host_;
    std::string rootDir_;

    Callback callback_;
    std::unique_ptr<HttpCall> call_;
    Subscription timeout_;
};

} // namespace sorabi
