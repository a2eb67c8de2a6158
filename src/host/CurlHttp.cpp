/*
 * Carries HTTP requests over one curl multi handle, moved along only when poll() is called. send()
 * builds a Transfer that enters itself in the shared Session; poll() advances the handle, waits
 * while some request still has patience left, then hands finished transfers to their handlers.
 * Handlers therefore run inside poll(), not inside send(). Destroying the object that send()
 * returned cancels the request, and its handler is then not called.
 */
#include "host/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace sorabi {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr long firstErrorStatus = 400;
constexpr long maxRedirects = 5;
constexpr int waitSliceMs = 20;

/// Far more than any save or page; it keeps an endless reply from filling the memory.
constexpr std::size_t maxBodyBytes = std::size_t{16} << 20;

// Turns the null that libcurl gives on failure into an exception, so the owning pointers built
// from it never hold null.
template <class Handle>
Handle* created(Handle* handle)
{
    if (!handle)
        throw std::runtime_error{"libcurl could not be started"};
    return handle;
}

// Returning fewer bytes than were offered makes libcurl abort the transfer, so a body that would
// pass the limit ends as an ioError instead of being cut short.
std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    const std::size_t bytes = size * count;
    if (body.size() + bytes > maxBodyBytes)
        return 0;
    body.append(data, bytes);
    return bytes;
}

} // namespace

struct CurlHttp::Session {
    Options options;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{created(curl_multi_init()),
                                                                curl_multi_cleanup};
    // Not owned. The constructor of a transfer adds it; deliver() or the destructor takes it out,
    // so no pointer here dangles.
    std::vector<Transfer*> transfers = {}; ///< Those not yet delivered, oldest first.

    void advance();
    bool isWorthWaiting() const;
};

class CurlHttp::Transfer final : public HttpCall {
public:
    Transfer(std::shared_ptr<Session> session, const HttpRequest& request, Handler handler)
        : session_{std::move(session)}, handler_{std::move(handler)}
    {
        configure(request);
        // A transfer that could not be added counts as finished at once but is still listed, so
        // the failure reaches the handler through the next poll() like any other.
        if (curl_multi_add_handle(session_->multi.get(), easy_.get()) != CURLM_OK)
            result_ = CURLE_FAILED_INIT;
        session_->transfers.push_back(this);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() override
    {
        std::erase(session_->transfers, this);
        // The easy handle must leave the multi handle before it is cleaned up, which happens when
        // the members are destroyed after this body.
        curl_multi_remove_handle(session_->multi.get(), easy_.get());
    }

    CURL* handle() const { return easy_.get(); }
    bool isFinished() const { return result_.has_value(); }
    void finish(CURLcode result) { result_ = result; }

    bool isWorthWaiting()
    {
        // Patience starts at the first question from poll(), not at send(). With zero patience the
        // deadline is already reached, so poll() does not wait.
        if (!waitUntil_)
            waitUntil_ = RealClock::now() + session_->options.patience;
        return !isFinished() && RealClock::now() < *waitUntil_;
    }

    /// The handler may destroy this transfer.
    void deliver()
    {
        // Off the list first, so that no transfer is delivered twice. The handler is moved to a
        // local because it may destroy this transfer and handler_ with it; no member may be
        // touched after the call.
        std::erase(session_->transfers, this);
        const Handler handler = std::move(handler_);
        handler(takeResponse());
    }

private:
    template <class Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(easy_.get(), option, value);
    }

    void configure(const HttpRequest& request)
    {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect never takes a secure request to a plain connection.
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_ACCEPT_ENCODING, "");
        // Closing a request must not wait for a name look-up that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_ERRORBUFFER, errorText_.data());
        set(CURLOPT_WRITEFUNCTION, appendToBody);
        set(CURLOPT_WRITEDATA, &body_);
        if (const auto& caFile = session_->options.caFile; !caFile.empty())
            set(CURLOPT_CAINFO, caFile.c_str());
        // The size has to be set before the copy, since libcurl then copies that many bytes, zero
        // bytes included. The request need not outlive send().
        if (request.method == HttpMethod::post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    HttpResponse takeResponse()
    {
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &url);

        // Without any reply the status is 0 and becomes -1. A transfer that breaks off after the
        // headers keeps its real status, such as 200, beside an ioError.
        HttpResponse response{.status = status > 0 ? static_cast<int>(status) : -1, .url = url ? url : ""};
        if (result_ != CURLE_OK) {
            response.outcome = result_ == CURLE_PEER_FAILED_VERIFICATION
                                   ? HttpResponse::Outcome::securityError
                                   : HttpResponse::Outcome::ioError;
            response.error = errorText_.front() ? errorText_.data() : curl_easy_strerror(*result_);
        } else if (status >= firstErrorStatus) {
            // A 404 arrives whole as far as libcurl is concerned, yet is reported as an ioError
            // with the text "HTTP status 404" and without its body.
            response.outcome = HttpResponse::Outcome::ioError;
            response.error = "HTTP status " + std::to_string(status);
        } else {
            response.body = std::move(body_);
        }
        return response;
    }

    std::shared_ptr<Session> session_;
    Handler handler_;
    std::string body_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    // Empty while the request is running.
    std::optional<CURLcode> result_;
    std::optional<RealClock::time_point> waitUntil_;
    // Declared last, so it is cleaned up first, while the buffers it points to and the session
    // still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{created(curl_easy_init()), curl_easy_cleanup};
};

void CurlHttp::Session::advance()
{
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::handle);
        if (message->msg == CURLMSG_DONE && transfer != transfers.end())
            (*transfer)->finish(message->data.result);
    }
}

bool CurlHttp::Session::isWorthWaiting() const
{
    // Every transfer is asked, so that their patience runs out side by side.
    return std::ranges::count_if(transfers, &Transfer::isWorthWaiting) > 0;
}

CurlHttp::CurlHttp(Options options)
{
    // Runs once per process, and before the session below creates its multi handle.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    session_ = std::make_shared<Session>(Session{.options = std::move(options)});
}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<HttpCall> CurlHttp::send(const HttpRequest& request, Handler handler)
{
    return std::make_unique<Transfer>(session_, request, std::move(handler));
}

void CurlHttp::poll()
{
    Session& session = *session_;
    if (session.transfers.empty())
        return;

    session.advance();
    while (session.isWorthWaiting()) {
        // Returns early when a socket has news. Finished requests are delivered only after this
        // loop, so a quick one may wait for a slower one.
        curl_multi_poll(session.multi.get(), nullptr, 0, waitSliceMs, nullptr);
        session.advance();
    }

    // Searched afresh each time, since a handler may start and close other requests.
    while (true) {
        const auto finished = std::ranges::find_if(session.transfers, &Transfer::isFinished);
        if (finished == session.transfers.end())
            break;
        (*finished)->deliver();
    }
}

} // namespace sorabi
