/*
 * Follows scene changes frame by frame and checks which of them an interstitial may interrupt. A
 * change removes the old scene, swaps it for the new one once the curtain has closed, holds the
 * start at a gate and then opens the curtain. Parked scenes, pauses and advertisements all hook
 * into this sequence, so the tests compare the recorded story at exact frames. The pacing tests
 * ask the application's check directly, while the Interstitial tests run the complete change.
 */
#include "FrameFixture.h"
#include "ads/AdManager.h"
#include "progress/Pro.h"

namespace sorabi {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct SceneChange : FrameFixture, testing::Test {
    /// The frames until the requested scene starts, on a machine that takes that long for each.
    int framesUntilStart(std::chrono::microseconds frame)
    {
        int frames = 0;
        // The clock moves before each tick, so the application sees frames of the given length.
        // The limit of 1000 turns a change that gets stuck into a failed comparison instead of an
        // endless loop.
        for (; !scenes().getStartScene() && frames < 1000; ++frames) {
            session.clock().advance(frame);
            session.runtime().tick();
        }
        return frames;
    }

    // Takes every stage through its states in order, unlocked, waiting, then cleared. Calling it
    // again with a larger count repeats the earlier stages.
    void clearStages(int count)
    {
        main().tables().getStageNum();
        for (int stageNo = 1; stageNo <= count; ++stageNo)
            for (const int state : {Tables::STEP_KAIHO_TAIKI, Tables::STEP_TAIKI, Tables::STEP_CLEAR_TAIKI})
                main().pro().changeStageStat(stageNo, state);
    }

    // Asking is not free of effects: it can use up a pending skip or the advantage of a clear, so
    // the number and order of calls matter.
    bool allowsRetry() { return main().interAdCheckCallback(GameScene, GameScene); }
};

TEST_F(SceneChange, ScenesAreExchangedBehindTheClosedCurtain)
{
    // A weak reference, so that the test itself does not keep the old scene alive and the check
    // below can see it destroyed.
    const WeakRef<IFScene> title = *scenes().getStartScene();
    scenes().toScene(SelectScene);
    tick(7);
    EXPECT_THAT(takeStory(), ElementsAre("TitleScene remove"));
    // The curtain takes the taps while scenes are exchanged, so none reaches the scene below.
    EXPECT_EQ(&session.runtime().tapTargetAt({5, 5}), &scenes().loading());

    tick();
    EXPECT_THAT(takeStory(), ElementsAre("TitleScene delete", "SelectScene build"));
    EXPECT_FALSE(title);
    // The new scene has just been added, yet the curtain must stay the last child to keep covering
    // it.
    EXPECT_EQ(main().root().children().back().get(), &scenes().loading());
    EXPECT_TRUE(std::filesystem::exists(session.dataDir() / "sorabiDB_BACKUP.db"));

    tick(12); // The gate passes on the 20th frame.
    EXPECT_THAT(story, IsEmpty());
    tick();
    EXPECT_THAT(story, ElementsAre("SelectScene start"));
    // Frame 26 after the request; the curtain is gone on frame 27.
    tick(5);
    EXPECT_TRUE(scenes().loading().isShown());
    tick();
    EXPECT_FALSE(scenes().loading().isShown());
}

TEST_F(SceneChange, TheGateHoldsASlowMachineForFiveSecondsAtMost)
{
    scenes().toScene(SelectScene);
    // At 45 ms a frame the start comes on frame 21, as on a fast machine. At 100 ms the gate stays
    // shut until its limit: 50 frames make 5 seconds, and the scene starts on the next.
    EXPECT_EQ(framesUntilStart(45ms), 21);
    scenes().toScene(GameScene);
    EXPECT_EQ(framesUntilStart(100ms), 51);
}

TEST_F(SceneChange, ARequestDuringAChangeStartsItAgain)
{
    scenes().toScene(SelectScene);
    // Three frames are too few for the curtain to close, so SelectScene is replaced before it is
    // built. StickerScene is then built within ten frames but not yet started, so the story has
    // its removal without a start.
    tick(3);
    scenes().toScene(StickerScene);
    tick(10);
    changeTo(GameScene);
    EXPECT_THAT(story, ElementsAre("TitleScene remove", "TitleScene delete", "StickerScene build",
                                   "StickerScene remove", "StickerScene delete", "GameScene build",
                                   "GameScene start"));
}

TEST_F(SceneChange, APauseThatBeginsInTheCoveredFrameDoesNotLoseTheChange)
{
    const Subscription pauser = session.runtime().onFrame([this] {
        // Suspends inside the very frame in which the curtain is closed and the exchange is due.
        // The 100 frames afterwards must not go on with it, and the resume has to pick it up.
        if (scenes().loading().isFinishedFadeOut())
            run("suspend");
    });
    scenes().toScene(SelectScene);
    tick(100);
    EXPECT_THAT(takeStory(), ElementsAre("TitleScene remove"));
    steps({"resume", "until scene SelectScene"});
    EXPECT_THAT(story, ElementsAre("TitleScene delete", "SelectScene build", "SelectScene start"));
}

TEST_F(SceneChange, AnUnregisteredClassIsAFault)
{
    // The first scene is requested at the start and built on the eighth frame, where the missing
    // factory shows.
    GameFixture empty({.scenes = {}});
    EXPECT_THROW(empty.tick(8), std::logic_error);
}

TEST_F(SceneChange, TheStandbyStackIsTwoDeep)
{
    const auto push = [this](SceneClass scene) {
        scenes().addScene(scene);
        run(fmt::format("until scene {}", nameOf(scene)));
    };
    push(SelectScene);
    push(GameScene);
    // TitleScene and SelectScene are already parked, so a third has no room and is refused with an
    // exception.
    EXPECT_THROW(scenes().addScene(StickerScene), std::logic_error);
    // A parked scene stays alive but is taken out of the display tree.
    EXPECT_EQ(scenes().getTaikiScene()->parent(), nullptr);
    story.clear();

    scenes().toTaikiFukki();
    run("until scene SelectScene");
    EXPECT_THAT(story, ElementsAre("GameScene remove", "GameScene delete", "SelectScene return"));
    EXPECT_EQ(scenes().getTaikiClass(), TitleScene);

    push(GameScene);
    story.clear();
    // Goes back two levels at once: the current scene and the upper parked one are dropped, and
    // the lower one returns.
    scenes().toTaikiAndTaikiFukki();
    run("until scene TitleScene");
    EXPECT_THAT(story, ElementsAre("GameScene remove", "SelectScene remove", "GameScene delete",
                                   "SelectScene delete", "TitleScene return"));

    push(SelectScene);
    // An ordinary change discards what is parked, so afterwards there is nothing to return to.
    changeTo(GameScene);
    EXPECT_THAT(story, testing::Contains("TitleScene delete"));
    EXPECT_THROW(scenes().toTaikiFukki(), std::logic_error);
}

TEST_F(SceneChange, InterstitialsFollowPlayOnceThreeStagesAreCleared)
{
    clearStages(2);
    // Far beyond any required pause, so the refusal comes from the missing third clear.
    run("away 500");
    EXPECT_FALSE(allowsRetry());
    clearStages(3);
    for (const SceneClass from : {TitleScene, SelectScene, GameScene, StickerScene}) {
        for (const SceneClass to : {TitleScene, GameScene, StickerScene})
            EXPECT_EQ(main().interAdCheckCallback(from, to), from == GameScene && to == GameScene);
        // Without a scene to come from, no target is allowed.
        EXPECT_FALSE(main().interAdCheckCallback(std::nullopt, from));
    }
    EXPECT_TRUE(main().interAdCheckCallback(GameScene, SelectScene));

    // The skip refuses one check and is used up by it, so the next is granted again.
    main().pro().interSkip = true;
    EXPECT_FALSE(allowsRetry());
    EXPECT_TRUE(allowsRetry());
}

TEST_F(SceneChange, InterstitialsKeepTwoMinutesApartOrOneAfterAClear)
{
    clearStages(3);
    main().adManager().resetInterAdCondition();
    run("away 60");
    main().pro().setStageSelectNo(3);
    main().pro().setEndFlg("CLEAR");
    // The clear halves the pause for one check. At 60 seconds the first is granted and the second
    // refused, because 120 apply again; 60 + 59 = 119 is still refused and 120 granted. A granted
    // check does not restart the clock.
    EXPECT_TRUE(allowsRetry());
    EXPECT_FALSE(allowsRetry());
    run("away 59");
    EXPECT_FALSE(allowsRetry());
    run("away 1");
    EXPECT_TRUE(allowsRetry());
}

// Prepares all that a video needs: a scene of play, three clears, loaded advertisements and two
// minutes since the last one.
struct Interstitial : SceneChange {
    Interstitial()
    {
        changeTo(GameScene);
        clearStages(3);
        tick(10 * 24); // Advertisements load.
        run("away 120");
        story.clear();
    }

    const std::string video = "root.Max_AdLayer.Max_VIDEO_AD";
};

TEST_F(Interstitial, AVideoPlaysAfterItsNoticeAndHoldsTheChange)
{
    scenes().toScene(SelectScene);
    // The gate takes 20 frames and the notice 11 more; the video starts on the frame after them.
    tick(20 + 11);
    steps({"expect shown root.Main.Loading._in.cm_inter", "expect not shown root.Main.Loading._in._in"});
    EXPECT_EQ(logged("動画インステ開始。 区分: SceneChange"), 0);
    tick();
    EXPECT_EQ(logged("動画インステ開始。 区分: SceneChange"), 1);

    // The change stays suspended for as long as the video is open, and goes on once it is closed.
    steps({"tick 100", "expect state paused true", "expect state changing true",
           "tap " + video + ".closeButton", "until scene SelectScene"});
    EXPECT_EQ(logged("動画インステ終了。"), 1);
    // The finished video has restarted the pacing, which stood at 120 seconds or more before.
    EXPECT_LT(main().adManager().getLastInterSec(), 5);
}

TEST_F(Interstitial, AFailedVideoGivesWayToTheOverlay)
{
    scenes().toScene(SelectScene);
    // The overlay holds the change just as the video would have, until its close button is tapped.
    steps({"until tappable " + video + ".failedButton", "tap " + video + ".failedButton",
           "until shown root.Main.InterAdMC", "tick 100", "expect state changing true",
           "tap root.Main.InterAdMC.close_btn", "until scene SelectScene"});
}

TEST_F(Interstitial, OnDemandItLeavesTheSceneInPlace)
{
    scenes().showInterNow("Break");
    steps({"until tappable " + video + ".closeButton", "tap " + video + ".closeButton",
           "until scene GameScene"});
    // Pause and resume are the whole story: the scene is neither removed nor built anew.
    EXPECT_THAT(story, ElementsAre("GameScene pause", "GameScene resume"));
}

} // namespace
} // namespace sorabi
