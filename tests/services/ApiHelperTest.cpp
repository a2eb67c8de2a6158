/*
 * Drives the request helper against a local server and notes each success or error that reaches
 * its handlers. Covered are repeating after a delay, the time-out, and what a success handler may
 * do to the helper that is calling it.
 */
#include "services/ServicesFixture.h"

namespace sorabi::test {
namespace {

using namespace std::chrono_literals;

// OwnServer is the first base so that the server exists when OnlineFixture is built from it.
struct Caller : OwnServer, OnlineFixture {
    explicit Caller(std::chrono::milliseconds patience = patient)
        : OnlineFixture(server, Phone::none, patience)
    {
        api.successHandler = [this](const std::string& reply) { heard.push_back(reply); };
        api.errorHandler = [this](const std::string& description, int status, int retryCount) {
            heard.push_back(fmt::format("{} {} #{}", description, status, retryCount));
        };
    }

    ApiHelper api{runtime, world.http(), *folder.system};
    std::vector<std::string> heard;
};

TEST(ApiHelper, RetriesAfterTheDelayUntilAReplyCompletes)
{
    Caller caller;
    caller.server.reply("/a", {.status = 500, .body = "error page"});
    caller.api.setUrl(Url::https(caller.server.host(), "/a", {{"x", "1"}}), {.retryDelay = 2s});
    caller.api.sendRequest();
    // Leaves time for the attempts at 0 and 2 seconds; the third meets the good reply. Counting
    // starts at zero, hence #0 and #1.
    caller.wait(3);
    caller.server.reply("/a", {.body = "fine"});
    caller.wait(60);

    EXPECT_THAT(caller.heard,
                ElementsAre("IOError: HTTP status 500 500 #0", "IOError: HTTP status 500 500 #1", "fine"));
    for (const auto& request : caller.server.requests())
        EXPECT_THAT(request.target, MatchesRegex(R"(/a\?x=1&rnd=[0-9]{1,3})"));
}

TEST(ApiHelper, ASilentServerIsATimeOutThatEndsTheRequestWhenRetryingIsOff)
{
    Caller caller{Caller::impatient};
    caller.server.reply("/a", {.never = true});
    caller.api.setUrl(Url::https(caller.server.host(), "/a"), {.retry = false, .timeout = 3s});
    caller.api.sendRequest();
    // One tick short of three seconds at 24 ticks a second.
    caller.tick(3 * 24 - 1);
    EXPECT_THAT(caller.heard, IsEmpty());
    caller.wait(60);
    // A request without a reply reports -1 as its status.
    EXPECT_THAT(caller.heard, ElementsAre("Timeout. -1 #0"));
    EXPECT_THAT(caller.callsWith({"/a"}), ElementsAre(HasSubstr("/a?rnd=")));
}

TEST(ApiHelper, TheSuccessHandlerMayAskAgainOrDispose)
{
    Caller caller;
    int replies = 0;
    caller.api.successHandler = [&](const std::string&) {
        if (++replies == 1)
            caller.api.retryRequest();
        else
            caller.api.dispose();
    };
    caller.api.setUrl(Url::https(caller.server.host(), "/a"));
    caller.api.sendRequest();
    caller.wait(9);
    // retryRequest() only schedules the repeat, which isn't due within these nine seconds.
    // forceRetryRequest() sends it now.
    EXPECT_EQ(replies, 1);
    caller.api.forceRetryRequest();
    caller.tick();
    EXPECT_EQ(replies, 2);

    // Has no effect after dispose(), so the server's count stays at two.
    caller.api.sendRequest();
    caller.wait(60);
    EXPECT_EQ(caller.server.requests().size(), 2u);
    EXPECT_THAT(caller.heard, IsEmpty());
}

} // namespace
} // namespace sorabi::test
