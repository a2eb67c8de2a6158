/*
 * Checks what the host lets out to the network and the browser, using real HTTPS requests to a
 * loopback server. Answers are delivered during a tick and not from within send(), and a request
 * lasts as long as its HttpCall is held. An address without a host is answered on the machine
 * itself.
 */
#include "support/OnlineFixture.h"

#include <gmock/gmock.h>

namespace sorabi::test {
namespace {

using Outcome = HttpResponse::Outcome;

struct OutsideWorldTest : testing::Test {
    HttpResponse fetch(const std::string& url)
    {
        std::optional<HttpResponse> response;
        // The call has to be kept until the tick, since dropping it closes the request. The check
        // below it proves that the handler doesn't run inside send(), where callers may still be
        // setting up their state.
        const auto call = device.world.http().send({url}, [&](const HttpResponse& got) { response = got; });
        EXPECT_FALSE(response);
        device.tick();
        return response.value();
    }

    // The device is built from the server, so the server comes first and is destroyed last.
    LoopbackServer server;
    OnlineFixture device{server};
};

TEST_F(OutsideWorldTest, AnErrorStatusIsAnIoErrorWithoutABody)
{
    // The body "1" must not get through, or a caller that reads only the body could take an error
    // page for an answer.
    server.reply("/page", {.status = 400, .body = "1"});
    const HttpResponse response = fetch(Url::https(server.host(), "/page"));
    EXPECT_EQ(response.outcome, Outcome::ioError);
    EXPECT_EQ(response.status, 400);
    EXPECT_EQ(response.body, "");
}

TEST_F(OutsideWorldTest, AServerThatCannotProveWhoItIsHearsNothing)
{
    // A second server whose certificate the device was not told to accept. The connection has to
    // fail before the request is sent, so the server records nothing.
    const LoopbackServer stranger;
    EXPECT_EQ(fetch(Url::https(stranger.host(), "/")).outcome, Outcome::securityError);
    EXPECT_TRUE(stranger.requests().empty());
}

TEST_F(OutsideWorldTest, RedirectsAreFollowedOnlyOverHttps)
{
    server.reply("/new", {.body = "here"});
    server.reply("/old", {.status = 302, .location = "/new"});
    server.reply("/file", {.status = 302, .location = "file://" + server.caFile().string()});

    // The response reports the address it finally came from, not the one asked for. A redirect to
    // a file that does exist must still fail.
    const HttpResponse moved = fetch(Url::https(server.host(), "/old"));
    EXPECT_EQ(moved.body, "here");
    EXPECT_EQ(moved.url, Url::https(server.host(), "/new"));
    EXPECT_EQ(fetch(Url::https(server.host(), "/file")).outcome, Outcome::ioError);
}

TEST_F(OutsideWorldTest, WithoutAHostNothingLeavesTheMachine)
{
    // With three slashes the host is empty and the server's name is just part of the path, so the
    // server hears nothing. Some known paths get a built-in answer, and others fail.
    EXPECT_EQ(fetch("https:///" + server.host() + "/page").outcome, Outcome::ioError);
    EXPECT_TRUE(server.requests().empty());

    EXPECT_EQ(fetch("https:///tenjin/get_tenjin_stat.php?app_id=254").body, "0");
    EXPECT_TRUE(Url::decodeForm(fetch("https:///api_v1/get_max.php").body)->contains("max_re_and"));
    EXPECT_FALSE(fetch("https:///app_cm/300x250_disp_ver2.php").ok());
}

TEST_F(OutsideWorldTest, AHandlerMayCloseItsOwnAndOtherRequests)
{
    for (const std::string& host : {server.host(), std::string{}}) {
        int delivered = 0;
        std::vector<std::unique_ptr<HttpCall>> calls;
        for (int i = 0; i < 3; ++i) {
            calls.push_back(device.world.http().send({Url::https(host, "/")}, [&](const HttpResponse&) {
                // This destroys the call whose handler is running, yet the next line still uses
                // the handler's captures, so they have to survive until it returns. The other two
                // must then stay silent, which makes one delivery. The empty host takes the same
                // test through the built-in answers.
                calls.clear();
                ++delivered;
            }));
        }
        device.tick(3);
        EXPECT_EQ(delivered, 1) << host;
    }
}

TEST_F(OutsideWorldTest, OnlyWebLinksWithAHostOpen)
{
    for (const char* link :
         {"file:///etc/passwd", "javascript://x/%0Aalert(1)", "--help", " https://a.example/",
          "https://a.example/\nrm", "https:///api_v1/review.php", ""})
        EXPECT_FALSE(device.world.browser().open(link)) << link;
    EXPECT_THAT(device.log, testing::HasSubstr("https:///api_v1/review.php"));

    // The address reaches the opener unchanged and as one argument, so $(id) is not run by a
    // shell.
    EXPECT_TRUE(device.world.browser().open("http://a.example/?q=$(id)"));
    EXPECT_THAT(device.callsWith({""}), testing::ElementsAre("http://a.example/?q=$(id)"));
}

} // namespace
} // namespace sorabi::test
