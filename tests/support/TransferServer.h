#pragma once

#include "support/LoopbackServer.h"

namespace sorabi::test {

/// What the server's side of the save transfer remembers. A base, so that it outlives the server's threads.
struct TransferShelf {
    std::string upload;
};

/// A loopback server that plays the server's side of the save transfer, for one upload.
struct TransferServer : private TransferShelf, LoopbackServer {
    static constexpr const char* savekey = "K3Y+&=78";
    static constexpr const char* randId = "0421";

    static constexpr const char* keyPath = "/ikou_ver2/get_savekey.php";
    static constexpr const char* uploadPath = "/ikou_ver2/save_json.php";
    static constexpr const char* cancelPath = "/ikou_ver2/save_can.php";
    static constexpr const char* downloadPath = "/ikou_ver2/save_get.php";
    static constexpr const char* checkPath = "/ikou_ver2/save_check.php";
    static constexpr const char* donePath = "/ikou_ver2/save_comp.php";

    static Reply accepted(const std::string& jsonStr = {}, const std::string& key = savekey)
    {
        return {.body = Url::encodeForm(
                    {{"res_stat", "ok"}, {"savekey", key}, {"rand_id", randId}, {"jsonStr", jsonStr}})};
    }
    static Reply refused() { return {.body = "res_stat=ng"}; }

    TransferServer() { behave(); }

    /// Puts every endpoint back to its proper behaviour.
    void behave()
    {
        const auto knows = [](const Request& request) {
            return request.fields.at("savekey") == savekey && request.fields.at("rand_id") == randId;
        };
        reply(keyPath, accepted());
        handle(uploadPath, [this](const Request& request) {
            upload = request.fields.at("jsonStr");
            return accepted();
        });
        handle(cancelPath, [=](const Request& request) { return knows(request) ? accepted() : refused(); });
        handle(downloadPath, [=, this](const Request& request) {
            return knows(request) && !upload.empty() ? accepted(upload) : refused();
        });
        handle(checkPath, [this](const Request& request) {
            return request.fields.at("jsonStr") == upload ? accepted() : refused();
        });
    }
};

} // namespace sorabi::test
