/*
 * Sends one request at a time and turns its outcome into a record of fields. `start` sets up both
 * the call and a timer; whichever ends first goes through `finish`, which drops the other before
 * calling back. A non-null `call_` is what marks the transport as busy.
 */
#include "save/MyHTTP.h"

#include "base/Str.h"
#include "runtime/Runtime.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr Milliseconds timeLimit{5000};
constexpr int maxXram = 10000;

MyHTTP::Record status(const char* number, const char* text)
{
    return {{"as_stat", number}, {"http_stat", text}};
}

MyHTTP::Record recordOf(const HttpResponse& response)
{
    // A failed response and a body that does not decode both end as status 9.
    auto fields = response.ok() ? Url::decodeForm(Str::trim(response.body)) : std::nullopt;
    if (!fields)
        return status("9", "error");
    fields->merge(status("1", "complete")); // the reply's own fields win
    return *fields;
}

} // namespace

MyHTTP::MyHTTP(Runtime& runtime, Http& http, System& system, std::string host)
    : runtime_(runtime), http_(http), random_(system), host_(std::move(host))
{
}

bool MyHTTP::_request(std::string_view path, const Url::Fields& fields, Callback callback)
{
    return start(HttpMethod::post, path, fields, std::move(callback));
}

bool MyHTTP::_request_get(std::string_view path, const Url::Fields& fields, Callback callback)
{
    return start(HttpMethod::get, path, fields, std::move(callback));
}

std::string MyHTTP::getRootURL() const
{
    // An empty folder gives "/" rather than "//", and "save" gives "/save/".
    return Url::https(host_, rootDir_.empty() ? "/" : '/' + rootDir_ + '/');
}

bool MyHTTP::start(HttpMethod method, std::string_view path, const Url::Fields& fields, Callback callback)
{
    if (is_setuzokuchu())
        return false;

    HttpRequest request{fmt::format("{}{}?xram={}&xtime={}", getRootURL(), path, random_.range(1, maxXram),
                                    runtime_.clock().now().time_since_epoch().count()),
                        method};
    // The address already has a query, so GET fields join it with '&', while POST fields travel in
    // the body.
    if (method == HttpMethod::post)
        request.body = Url::encodeForm(fields);
    else if (!fields.empty())
        request.url += '&' + Url::encodeForm(fields);

    callback_ = std::move(callback);
    call_ = http_.send(request, [this](const HttpResponse& response) { finish(recordOf(response)); });
    timeout_ = runtime_.after(timeLimit, [this] { finish(status("8", "timeout")); });
    return true;
}

void MyHTTP::finish(const Record& record)
{
    // Must come before the callback, which could not start another request while `call_` is set.
    call_.reset();
    timeout_.cancel();
    // Emptied before it is called, so that a callback stored by a request started from within is
    // not wiped.
    std::exchange(callback_, nullptr)(record);
}

} // namespace sorabi
