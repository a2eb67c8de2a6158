#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sorabi {

enum class HttpMethod { get, post };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::get;
    std::string body = {}; ///< Sent with a POST, as `application/x-www-form-urlencoded`.
};

struct HttpResponse {
    enum class Outcome {
        complete,
        ioError,       ///< No usable reply. A status of 400 or more is one of these.
        securityError, ///< The server could not prove who it is.
    };

    Outcome outcome = Outcome::complete;
    int status = -1; ///< -1 when no status line arrived.
    std::string body = {};
    std::string error = {};
    std::string url = {}; ///< Where the reply came from, after any redirects.

    bool ok() const { return outcome == Outcome::complete; }
};

/// A request under way. Destroying it closes the request: its handler is not called any more.
/// It may be destroyed from inside that handler.
class HttpCall {
public:
    virtual ~HttpCall() = default;
};

/// An HTTP client that never blocks. It has no time-out of its own: callers keep theirs on the game's clock.
class Http {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// The handler is called at most once, from a later poll() and never from inside send().
    [[nodiscard]] virtual std::unique_ptr<HttpCall> send(const HttpRequest& request, Handler handler) = 0;

    /// Moves the requests on and delivers the finished ones. Called between frames, also while the game is
    /// paused.
    virtual void poll() = 0;
};

} // namespace sorabi
