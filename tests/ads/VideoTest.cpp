#include "ads/AdFixture.h"

namespace sorabi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum VideoAdResult;

constexpr int second = AdFixture::second;
const std::string video = "Max_AdLayer.Max_VIDEO_AD";
const std::string loadingPop = "game.DefaultVideoLoading";

TEST(Videos, EachButtonOfTheImitationGivesItsResultAndResumesTheGame)
{
    // A rewarded video counts as watched from 15 seconds on: stopping at 14 gives CANCELED, at 15
    // FINISHED, and from then on even a failure gives FINISHED. An interstitial has no such
    // threshold, so a failure after 20 seconds is still FAILED.
    const struct {
        bool rewarded;
        int secondsWatched;
        const char* button;
        VideoAdResult result;
    } cases[] = {
        {true, 0, "watchedButton", FINISHED},  {true, 14, "stoppedButton", CANCELED},
        {true, 15, "stoppedButton", FINISHED}, {true, 0, "crossButton", CANCELED},
        {true, 0, "failedButton", FAILED},     {true, 15, "failedButton", FINISHED},
        {false, 0, "closeButton", FINISHED},   {false, 20, "failedButton", FAILED},
    };
    AdFixture game;
    game.startSdk();
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} after {} s", each.button, each.secondsWatched));
        game.results.clear();
        // Gives the next video time to load. A rewarded request made too early would open the
        // loading popup, and the button pressed below would not be there.
        game.run(5 * second);
        each.rewarded ? game.askForRewarded() : game.askForInterstitial();
        ASSERT_TRUE(game.app.chudanFlg);
        game.run(each.secondsWatched * second);
        game.press(video + "." + each.button);
        game.run(2 * second);
        EXPECT_THAT(game.results, ElementsAre(each.result));
        EXPECT_FALSE(game.app.chudanFlg);
        EXPECT_FALSE(game.shows(video));
    }
    // Events and view counts follow the FINISHED results alone. The rewarded cases finish three
    // times (watched, stopped at 15, failed at 15) and the interstitial cases once.
    EXPECT_THAT(game.events, ElementsAre("RV-Hint", "RV-Hint", "RV-Hint", "IS-SceneChange"));
    EXPECT_EQ(game.ads->getRewardedAdViewsCount(), 3);
    EXPECT_EQ(game.ads->getInterstitialViewsCount(), 1);
}

TEST(Videos, TheWaitEndsInTheVideoWhoseFilmRunsWhileTheGameIsPaused)
{
    AdFixture game;
    game.startSdk();
    game.askForRewarded();
    game.run(4 * second);
    EXPECT_TRUE(game.shows(loadingPop));
    game.run(2 * second);
    EXPECT_FALSE(game.shows(loadingPop));
    ASSERT_TRUE(game.shows(video));
    // More than half a second of film has passed although the game itself stands still, so the
    // film does not depend on the paused game.
    EXPECT_GT(game.runtime.root().clip(video + ".film").currentFrame(), second / 2);
    // This ends 46 seconds after the request, well past the 30 at which a wait still running would
    // add TIMEOUT.
    game.run(40 * second);
    EXPECT_THAT(game.results, IsEmpty()) << "the wait's time-out must be off";
}

TEST(Videos, TheWaitCanBeCancelledAndTimesOutAfterThirtySeconds)
{
    AdFixture game; // the SDK never starts
    game.askForRewarded();
    game.press(loadingPop + ".cancelButton");
    game.run();
    EXPECT_THAT(game.results, ElementsAre(CANCELED));

    game.askForRewarded();
    // One frame short of thirty seconds the list still holds just the CANCELED of the first
    // request.
    game.run(30 * second - 1);
    EXPECT_THAT(game.results, SizeIs(1));
    // Runs far beyond the limit to show that the time-out is reported once and not repeated.
    game.run(60 * second);
    EXPECT_THAT(game.results, ElementsAre(CANCELED, TIMEOUT));
    EXPECT_FALSE(game.shows(loadingPop));
    EXPECT_THAT(game.events, IsEmpty());
}

// A new request during the wait takes it over and the earlier one is answered with CANCELED. A
// request while a video is on screen is refused with FAILED and leaves that video alone.
TEST(Videos, OverlappingRequestsEachGetOneResult)
{
    AdFixture game;
    game.startSdk();
    game.askForRewarded();
    game.askForRewarded();
    EXPECT_THAT(game.results, ElementsAre(CANCELED));

    game.run(6 * second);
    game.askForInterstitial();
    EXPECT_THAT(game.results, ElementsAre(CANCELED, FAILED));
    // The refused interstitial must not lift the pause that belongs to the rewarded video still
    // playing.
    EXPECT_TRUE(game.app.chudanFlg);

    game.press(video + ".watchedButton");
    game.run(2 * second);
    EXPECT_THAT(game.results, ElementsAre(CANCELED, FAILED, FINISHED));
    EXPECT_THAT(game.events, ElementsAre("RV-Hint"));
}

TEST(Videos, ARequesterThatHasGoneIsNotCalled)
{
    AdFixture game;
    game.startSdk();
    game.askForInterstitial();
    // Dropping the request objects stands for a requester that was destroyed. Its callback must
    // not run, yet the pause has to end, or the game would stay frozen.
    game.requests.clear();
    game.press(video + ".closeButton");
    EXPECT_THAT(game.results, IsEmpty());
    EXPECT_FALSE(game.app.chudanFlg);
}

TEST(Videos, SkipAndFailureModeAnswerAtOnce)
{
    AdFixture game;
    game.startSdk();
    game.ads->enableAdFailureMode();
    game.askForRewarded();
    game.askForInterstitial();
    // Failure mode is still on here, so the two FINISHED results also show that skip mode takes
    // precedence. Skipped videos send their events like watched ones; failed ones send none.
    game.ads->enableVideoAdSkipMode();
    game.askForRewarded();
    game.askForInterstitial();
    EXPECT_THAT(game.results, ElementsAre(FAILED, FAILED, FINISHED, FINISHED));
    EXPECT_THAT(game.events, ElementsAre("RV-Hint", "IS-SceneChange"));
    EXPECT_FALSE(game.app.chudanFlg);
}

TEST(Videos, OnAPhoneEveryPlayEndsInOneResult)
{
    const std::pair<const char*, VideoAdResult> cases[] = {
        {"ads=accept", FINISHED}, {"ads=refuse", CANCELED}, {"ads=fail", FAILED}, {"ads=offline", FAILED}};
    for (const auto& [mood, result] : cases) {
        SCOPED_TRACE(mood);
        AdFixture game{Phone::android};
        game.startSdk();
        game.world.instructStandIn(mood);
        game.askForRewarded();
        game.run(2 * second);
        EXPECT_THAT(game.results, ElementsAre(result));
        EXPECT_FALSE(game.app.chudanFlg);
        // Revenue is earned by showing the video, not by finishing it: the refused one ends in
        // CANCELED but still brings 0.01.
        EXPECT_EQ(game.revenue, result == FAILED ? 0 : 0.01);
    }
}

TEST(Videos, AClickOrALateRewardStillEarnsIt)
{
    AdFixture game{Phone::ios};
    game.startSdk();
    // Left alone, this mood ends a rewarded video in CANCELED. A click or a reward event that
    // arrives before the result is handed over turns it into FINISHED.
    game.world.instructStandIn("ads=refuse");
    for (const auto code : {MaxEvent::DID_CLICK, MaxEvent::DID_REWARD_USER}) {
        game.askForRewarded();
        game.run(second / 2);
        game.world.extensions().find("ads")->post(code, "AdUnitID:offline-rewarded");
        game.run(second);
    }
    EXPECT_THAT(game.results, ElementsAre(FINISHED, FINISHED));
}

TEST(Videos, FailedLoadsBackOffAndAreHeldWhilePaused)
{
    AdFixture game{Phone::android};
    game.world.instructStandIn("ads=offline");
    game.ads->setup("idfa", true);
    std::vector<int> loadedAt;
    for (int frame = 0; frame < 50 * second; ++frame) {
        game.run();
        // Each query returns the calls made since the previous one; otherwise every frame after
        // the first load would be noted.
        if (!game.calls("LoadRewardedAd").empty())
            loadedAt.push_back(frame / second);
    }
    // The gaps are 2, 4, 8, 16 and 16 seconds: the delay doubles after each failure and stops
    // growing at 16.
    EXPECT_THAT(loadedAt, ElementsAre(0, 2, 6, 14, 30, 46));

    // The next attempt would fall due during this minute. It is held back while the game is
    // inactive and made at once, a single time, on activation.
    game.deactivate();
    game.run(60 * second);
    EXPECT_THAT(game.calls("LoadRewardedAd"), IsEmpty());
    game.activate();
    EXPECT_THAT(game.calls("LoadRewardedAd"), SizeIs(1));
}

} // namespace
} // namespace sorabi::test
