#pragma once

#include "platform/Http.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace sorabi {

/// HTTP and HTTPS through libcurl's multi interface. Certificates are always verified.
class CurlHttp final : public Http {
public:
    struct Options {
        /// Trusted in place of the system's certificate authorities when given.
        std::filesystem::path caFile = {};

        /// How long poll() may wait for each request, in real time. Zero for a player. A virtual clock would
        /// run out every time-out before a real server could answer, so runs on one grant some patience.
        std::chrono::milliseconds patience = {};
    };

    explicit CurlHttp(Options options);
    ~CurlHttp() override;

    std::unique_ptr<HttpCall> send(const HttpRequest& request, Handler handler) override;
    void poll() override;

private:
    struct Session;
    class Transfer;

    std::shared_ptr<Session> session_; ///< Shared with the transfers, which may outlive the client.
};

} // namespace sorabi
