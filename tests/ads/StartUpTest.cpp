#include "ads/AdFixture.h"
#include "ads/NetworkWatcher.h"

namespace sorabi::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int second = AdFixture::second;
const std::string unitsPath = "/api_v1/get_max.php";
const std::string reviewPath = "/api_v1/get_shinsei.php";

TEST(AdStartUp, PayloadsAreSplitAtCommas)
{
    // Blanks beside a comma go with it, so "u1 ,," yields "u1" and the empty piece is skipped. A
    // comma inside the message ends it, which is why "really" is lost. A payload without a revenue
    // reads as 0.
    const auto failure = MaxEvent::parse("x", "AdUnitID:u1 ,, ErrorCode:204,ErrorMessage:No Fill, really ,");
    EXPECT_EQ(failure.adUnitID, "u1");
    EXPECT_EQ(failure.errorCode, "204");
    EXPECT_EQ(failure.errorMessage, "No Fill");
    EXPECT_EQ(failure.revenue, 0);
    // The blank at the very start touches no comma, so it stays and ends up in the value as "
    // abc".
    const auto payment = MaxEvent::parse("x", " AdUnitID:abc, Revenue:0.0021");
    EXPECT_EQ(payment.adUnitID, " abc");
    EXPECT_EQ(payment.revenue, 0.0021);
}

TEST(AdStartUp, TheSdkWaitsForThePermissionAndForItsExtensionAndStartsOnce)
{
    AdFixture game{Phone::android};
    game.run();
    game.ads->setup("idfa", false);
    game.ads->setup(std::nullopt, true);
    // With consent given but no extension present the start must not count as done, or the later
    // setup would be ignored.
    game.world.instructStandIn("ads=absent");
    game.startSdk();
    EXPECT_THAT(game.calls("native"), IsEmpty());

    game.world.instructStandIn("ads=accept");
    game.ads->setup("idfa", true);
    // The repeated call must add nothing: the list below holds one consent call, followed by one
    // InitializeSdk.
    game.ads->setup("idfa", true);
    EXPECT_THAT(game.calls("native"), ElementsAre(HasSubstr("jp.velumio.Max.SetConsentFlowSettings(false"),
                                                  HasSubstr("jp.velumio.Max.InitializeSdk(false)")));
}

TEST(AdStartUp, OnlyAnUndecodableUnitReplyIsAskedAgain)
{
    // An empty reply or one without a known unit is a valid answer and is not repeated; "<html>"
    // cannot be decoded and is requested a second time. Unit names are per platform, so
    // max_rec_ios gives an Android phone no rectangle, and the empty max_in_and leaves the
    // interstitial unready.
    const struct {
        const char* reply;
        int requests;
        bool rectangle;
    } cases[] = {{"", 1, false},
                 {"&chd=0", 1, false},
                 {"max_rec_ios=r", 1, false},
                 {"<html>", 2, false},
                 {"max_rec_and=r&max_in_and=", 1, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reply);
        LoopbackServer server;
        server.reply(unitsPath, {.body = each.reply});
        AdFixture game{Phone::android, &server};
        game.startSdk();
        game.run(6 * second);
        EXPECT_THAT(server.requests(unitsPath), SizeIs(each.requests));
        EXPECT_THAT(server.requests(reviewPath), IsEmpty());
        EXPECT_EQ(game.ads->isReadyRectan(), each.rectangle);
        EXPECT_FALSE(game.ads->isReadyInterstitial());
    }
}

TEST(AdStartUp, StoreReviewModeIsOnForTheVersionThatTheServerNames)
{
    const std::string ours = "sinsei_v_no=" + DesktopSystem{}.appVersion();
    // The body must match to the last character, so a trailing newline already turns the mode off.
    // A reply without the version field turns it on, while a failed request leaves it off.
    const std::pair<LoopbackServer::Reply, bool> cases[] = {{{.body = ours}, true},
                                                            {{.body = ours + "\n"}, false},
                                                            {{.body = "sinsei_v_no=0.1"}, false},
                                                            {{.body = "nonsense"}, true},
                                                            {{.status = 500}, false}};
    for (const auto& [reply, inReview] : cases) {
        SCOPED_TRACE(reply.body);
        LoopbackServer server;
        server.reply(reviewPath, reply);
        AdFixture game{Phone::ios, &server};
        game.run(2);
        game.ads->showFooter();
        EXPECT_EQ(game.ads->isSinsaMode(), inReview);
        EXPECT_EQ(game.ads->isShownFooter(), !inReview);
    }
}

TEST(NetworkCheck, TheWatcherGivesUpAtTheThirdFailureAndRecoversWithOneReply)
{
    LoopbackServer server;
    server.reply("/probe", {.status = 503});
    AdFixture game{Phone::none, &server};
    NetworkWatcher watcher{*game.context, Url::https(server.host(), "/probe")};
    // Too few probes have failed after 8 seconds to change the state; after 13 the third has.
    game.run(8 * second);
    EXPECT_TRUE(watcher.isNetworkReachable());
    game.run(5 * second);
    EXPECT_FALSE(watcher.isNetworkReachable());
    server.reply("/probe", {});
    game.run(5 * second);
    EXPECT_TRUE(watcher.isNetworkReachable());
}

TEST(NetworkCheck, ClosingTheErrorPopupLeadsToTheFailedScene)
{
    AdFixture game;
    // The scene passed here is the one that closing the popup asks for, and game.scenes records
    // that request.
    game.ads->setNetworkWatcher(true, SceneClass::TitleScene);
    game.ads->openNetworkErrorPop(game.root, 320, 480);
    EXPECT_TRUE(game.ads->isOpenNetworkErrorPop());
    game.press("game.DefaultNetworkErrorPop.mc_closeBtn");
    EXPECT_FALSE(game.ads->isOpenNetworkErrorPop());
    EXPECT_FALSE(game.shows("game.DefaultNetworkErrorPop"));
    EXPECT_THAT(game.scenes, ElementsAre(SceneClass::TitleScene));
}

} // namespace
} // namespace sorabi::test
