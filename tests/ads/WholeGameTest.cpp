/*
 * Plays the complete game through scripted steps and checks when advertisements appear, what they
 * interrupt and how play goes on afterwards. The fixture's helpers walk through menus and stages
 * by tapping named clips, and set the pacing clock through simulated absence. Each test then looks
 * at the advertising layer, the popups or the saved progress. Taps need their target on screen, so
 * the steps wait with "until" before going on.
 */
#include "ads/AdManager.h"
#include "app/Main.h"
#include "progress/Pro.h"
#include "progress/Tables.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace sorabi {
namespace {

// Frames in a second of play, for tests that count in ticks.
constexpr int second = 24;
const std::string video = "root.Max_AdLayer.Max_VIDEO_AD";
const std::string banner = "root.Max_AdLayer.Max_320x50";
const std::string rectangle = "root.Max_AdLayer.Max_300x250";

struct AdsInTheGame : testing::Test, GameFixture {
    AdManager& ads() { return main().adManager(); }
    // The overlay hangs below the application's root clip and not in the advertising layer, so its
    // path is built from that clip's current name.
    std::string overlay() { return "root." + main().root().name() + ".InterAdMC"; }

    void openHints()
    {
        steps({"tap scene.headerMC.menuBtn", "until popup MenuPop", "tap MenuPop._in.hintBtn",
               "until popup HintPop"});
    }

    void askForTheFirstHint()
    {
        openHints();
        steps({"tap HintPop._in._hint1Btn", "until popup KaihoPop", "tap KaihoPop._in._adBtn"});
    }

    void retry() { steps({"tap scene.headerMC.menuBtn", "until popup MenuPop", "tap MenuPop._in.retryBtn"}); }

    void clearFirstStage()
    {
        steps({"tap stage.atari_slp", "tick 48", "tap stage.atari_tish", "take 1", "drag 1 stage.atari_slp",
               "until ending CLEAR", "until popup ResultPop"});
    }

    // Writes the progress directly instead of playing, passing through the waiting state before
    // the cleared one. Three cleared stages are what interstitials require.
    void markThreeStagesCleared()
    {
        for (int stageNo = 1; stageNo <= 3; ++stageNo) {
            main().pro().changeStageStat(stageNo, Tables::STEP_TAIKI);
            main().pro().changeStageStat(stageNo, Tables::STEP_CLEAR_TAIKI);
        }
    }

    /// Lets the clock run to that age of the pacing, without frames, so that no idle overlay comes.
    void waitUntilPacingShows(int seconds) { run(fmt::format("away {}", seconds - ads().getLastInterSec())); }
};

TEST_F(AdsInTheGame, AHintUnlockedOfflineThroughTheVideoSurvivesARestart)
{
    run("play 1");
    askForTheFirstHint();
    steps({"until shown " + video, "tap " + video + ".watchedButton",
           "until shown HintPop._in._hint1Btn._hintText", "restart", "play 1"});
    openHints();
    run("expect shown HintPop._in._hint1Btn._hintText");
    // Read after the restart, so the count must have been saved along with the unlocked hint.
    EXPECT_EQ(ads().getRewardedAdViewsCount(), 1);
}

TEST_F(AdsInTheGame, AFailedVideoResumesTheGameAndUnlocksNothing)
{
    run("play 1");
    askForTheFirstHint();
    // Failing at once means that the 15 seconds which would earn the reward have not passed, so
    // the player gets NoAdPop and no hint.
    steps({"until shown " + video, "tap " + video + ".failedButton", "until popup NoAdPop",
           "expect state paused false"});
    EXPECT_FALSE(main().pro().getHintKaihoFlg(1, 1));
}

TEST_F(AdsInTheGame, TheBannerAccompaniesPlayAndTheRectangleTheResult)
{
    steps({"play 1", "expect shown " + banner, "expect not shown " + rectangle});
    clearFirstStage();
    steps({"until shown " + rectangle, "expect not shown " + banner});
    // The rectangle lies in the advertising layer, outside the popup, and coordinates alone tie it
    // to the space that _adDummy keeps free. All four sides may differ by 3 units at most.
    const auto slot = run("find ResultPop._adDummy")["bounds"];
    const auto view = run("find " + rectangle)["bounds"];
    for (int side = 0; side < 4; ++side)
        EXPECT_NEAR(view[side].get<double>(), slot[side].get<double>(), 3);
}

TEST_F(AdsInTheGame, ARetryIsInterruptedOnlyAfterThreeClearsAndTwoMinutes)
{
    const auto retryUninterrupted = [this] {
        retry();
        steps({"until state changing true", "until scene GameScene", "until step play"});
    };
    run("play 1");
    // Long past the two minutes, so the missing clears are the one thing that keeps this retry
    // free of a video.
    waitUntilPacingShows(200);
    retryUninterrupted();

    markThreeStagesCleared();
    retry();
    steps({"until shown " + video, "tap " + video + ".closeButton", "until scene GameScene",
           "until step play"});

    // The video just closed restarted the pacing. Stopping at 115 leaves five seconds for the menu
    // taps before the limit of 120 is reached.
    waitUntilPacingShows(115);
    retryUninterrupted();

    waitUntilPacingShows(120);
    retry();
    // When the video fails, the overlay takes its place and the scene change waits for its close
    // button, however many frames pass.
    steps({"until shown " + video, "tap " + video + ".failedButton", "until shown " + overlay(), "tick 240",
           "expect state changing true", "tap " + overlay() + ".close_btn", "until scene GameScene",
           "expect shown " + banner});
}

TEST_F(AdsInTheGame, AClearHalvesThePause)
{
    run("play 1");
    markThreeStagesCleared();
    clearFirstStage();
    // Sixty seconds are too few for a plain retry, which needs 120, but enough right after a
    // clear.
    waitUntilPacingShows(60);
    steps({"until tappable ResultPop._dialogMC.resultMC._retryBtn",
           "tap ResultPop._dialogMC.resultMC._retryBtn", "until shown " + video});
}

TEST_F(AdsInTheGame, TheOverlayGreetsTheIdleAndTheReturningPlayerButNotOnTheTitle)
{
    // At 24 frames a second, 1500 ticks are 62.5 seconds, longer than the idle limit used in play,
    // so the title is exempt from it as well as from the overlay on return. The tap on the stage
    // restarts the idle time.
    steps({"until scene TitleScene", "tick 1500", "suspend", "resume", "expect not shown " + overlay(),
           "play 1", "tap stage.atari_slp"});
    tick(59 * second);
    steps({"expect not shown " + overlay(), "until shown " + overlay() + " within 25",
           "expect frame " + overlay() + " 2", "tap " + overlay() + ".close_btn", "expect shown " + banner});

    // Frame 1 of the overlay belongs to the return and frame 2, seen above, to idleness. While it
    // is open the rectangle replaces the banner, which comes back on closing.
    steps({"suspend", "away 30", "resume", "expect shown " + overlay(), "expect frame " + overlay() + " 1",
           "expect shown " + rectangle, "expect not shown " + banner});
}

} // namespace
} // namespace sorabi
