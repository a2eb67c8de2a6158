/*
 * Answers HTTP requests without a network, from a fixed table of paths. send() only queues a
 * reply, and handlers run when poll() is called, so a caller never hears back before it holds its
 * call object. That object owns the delivery and the queue merely watches it, so destroying the
 * call cancels the reply.
 */
#include "host/OfflineResponder.h"

#include "base/Url.h"

#include <string_view>
#include <utility>

namespace sorabi {
namespace {

constexpr std::string_view adUnitIds =
    "max_re_ios=offline-rewarded&max_in_ios=offline-interstitial&max_ban_ios=offline-banner&"
    "max_rec_ios=offline-rectangle&"
    "max_re_and=offline-rewarded&max_in_and=offline-interstitial&max_ban_and=offline-banner&"
    "max_rec_and=offline-rectangle";

constexpr std::string_view wallPage = R"(<!DOCTYPE html>
<html lang="ja">
<head><meta charset="utf-8"><title>おすすめアプリ</title></head>
<body style="margin:0; padding:120px 40px; background:#fff8ea; color:#4a3630; text-align:center; font-size:26px">
<div style="padding:40px 20px; background:#ffffff; border:4px solid #e9c08c; border-radius:28px">
<h1 style="color:#f4737f; font-size:36px">ただいま準備中です</h1>
<p>あたらしいアプリができたら<br>ここでお知らせします。</p>
<p>いつも「ソラビ」で遊んでくれて<br>ありがとう！</p>
</div>
</body>
</html>)";

/// The full-screen page and the save transfer need a real server, so they are not among these.
constexpr std::pair<std::string_view, std::string_view> replies[] = {
    {"/api_v1/get_max.php", adUnitIds},
    {"/api_v1/get_shinsei.php", "sinsei_v_no=none"}, // No version is in store review.
    {"/api_v1/send_event_ver2.php", ""},
    {"/api/v1/firebase_token", ""},
    {"/install/sorabi_install.php", ""},
    {"/prof/index_ver3.php", wallPage},
    {"/tenjin/get_tenjin_stat.php", "0"},
};

HttpResponse respond(const std::string& url)
{
    // The path alone is compared, so the host and the query do not matter. An address that cannot
    // be parsed has an empty path and matches nothing.
    const std::string wanted = Url::parse(url).value_or(Url::Parts{}).path;
    for (const auto& [path, body] : replies) {
        if (path == wanted)
            return {.status = 200, .body = std::string{body}, .url = url};
    }
    // A path outside the table fails like a connection error, with the requested address in the
    // response.
    return {.outcome = HttpResponse::Outcome::ioError, .status = 404, .error = "no host is set", .url = url};
}

struct OfflineCall final : HttpCall {
    std::shared_ptr<std::function<void()>> delivery;
};

} // namespace

std::unique_ptr<HttpCall> OfflineResponder::send(const HttpRequest& request, Handler handler)
{
    auto call = std::make_unique<OfflineCall>();
    call->delivery = std::make_shared<std::function<void()>>(
        [handler = std::move(handler), url = request.url] { handler(respond(url)); });
    // The queue's reference is weak, as the lock() in poll() shows, and so does not keep a dropped
    // call alive.
    deliveries_.push_back(call->delivery);
    return call;
}

void OfflineResponder::poll()
{
    // The queue is emptied before any handler runs, so a request sent from a handler waits for the
    // next poll and does not disturb this loop.
    for (const auto& waiting : std::exchange(deliveries_, {})) {
        // The locked pointer keeps the delivery alive while it runs, even if the handler destroys
        // its own call.
        if (const auto delivery = waiting.lock())
            (*delivery)();
    }
}

} // namespace sorabi
