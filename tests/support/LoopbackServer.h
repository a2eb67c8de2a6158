#pragma once

#include "base/Url.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sorabi::test {

/// A real HTTPS server on 127.0.0.1, with a certificate made for it alone. It records every request and
/// answers 200 with an empty body wherever it has not been told otherwise.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string target; ///< Path and query as they were sent.
        std::string body;
        Url::FieldMap fields; ///< Of the query and of the body.
    };

    struct Reply {
        int status = 200;
        std::string body = {};
        std::string location = {}; ///< For a redirect.
        bool never = false;        ///< Keep the connection open and say nothing.
    };

    /// Runs on a server thread, one at a time.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "127.0.0.1:port", for a host setting.
    std::string host() const;

    /// The certificate that a client has to trust.
    std::filesystem::path caFile() const;

    void handle(const std::string& path, Handler handler);
    void reply(const std::string& path, Reply reply);

    /// The requests so far, oldest first; all of them for an empty path.
    std::vector<Request> requests(const std::string& path = {}) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace sorabi::test
