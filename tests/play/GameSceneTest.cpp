/*
 * Tests the scene around a stage, with a Rehearsal in the stage's place: sliding between tiles,
 * pausing, endings and a stage number that has no class. A test picks a number for the tiles and
 * buttons it brings, then either taps as a player would or calls the stage's own methods directly.
 * Since pressAndLift leaves the release to the next tick, a button and a call from the stage can
 * be made to meet on the same tick.
 */
#include "play/PlayFixture.h"

#include "ads/AdManager.h"

namespace sorabi {
namespace {

// Stage numbers, chosen for the layout that the scene builds for them.
constexpr int withStartButton = 4;
constexpr int jumping = 11;
constexpr int threeTiles = 23;
constexpr int jumpingFromTile2 = 30;

using Tiles = PlayTest;

TEST_F(Tiles, AButtonSlidesOneTileIn13TicksDuringWhichTheStageTakesNoTaps)
{
    play(threeTiles).offerMove(Side::right);
    pressAndLift("rightBtn");
    tick(2);
    // The slide covers two fifths of what is left at each step. Two ticks after the release one
    // step is done: 640 * 0.4 = 256.
    EXPECT_DOUBLE_EQ(stage().x(), -256);
    steps({"expect not tappable stage.atari_slp", "expect not shown scene.rightBtn", "tick 11"});
    // After twelve steps 640 * 0.6^12, about 1.39, is left. The thirteenth step lands exactly on
    // -640.
    EXPECT_NEAR(stage().x(), -638.61, 0.01);
    // The three tiles stand at 0, -640 and -1280, and a button that would lead past either end is
    // hidden.
    steps({"tick", "expect state stage.x -640", "expect shown scene.leftBtn", "tap scene.rightBtn",
           "until state stage.x -1280", "expect not shown scene.rightBtn", "tap scene.leftBtn",
           "until tappable scene.leftBtn", "tap scene.leftBtn", "until state stage.x 0",
           "expect not shown scene.leftBtn", "expect tappable stage.atari_slp"});
}

TEST_F(Tiles, AMovePressThatStartsNoSlideLeavesTheStageTappable)
{
    // The stage already stands on its first tile, so this button has nowhere to go. The press must
    // not leave the stage shut to taps as a real slide does.
    play(threeTiles).offerMove(Side::left);
    steps({"tap scene.leftBtn", "expect state stage.x 0", "tap stage.atari_slp"});
    EXPECT_EQ(stage().taps, 1);
}

TEST_F(Tiles, TheStagesOwnSlideSurvivesTheMenuAndSoundButtons)
{
    struct Case {
        std::string button, popup, closeButton;
    };
    for (const Case& c :
         {Case{"menuBtn", "MenuPop", "closeBtn"}, Case{"soundBtn", "SettingPop", "_closeBtn"}}) {
        play(threeTiles);
        pressAndLift("headerMC." + c.button);
        // The release is still pending when the stage asks for its slide, so popup and slide
        // compete. The slide has to wait at 0 while the popup is open and run once it is closed.
        stage().moveTileRight();
        steps({"until popup " + c.popup, "expect state stage.x 0", "tap " + c.popup + "._in." + c.closeButton,
               "until state stage.x -640 within 48"});
    }
}

TEST_F(Tiles, TheStagesOwnSlideYieldsToAMoveButton)
{
    play(threeTiles).offerMove(Side::right);
    pressAndLift("rightBtn");
    // Both ask for a move to the right at once. Ending on -640 and not on -1280 shows that one
    // slide was made, not two.
    stage().moveTileRight();
    steps({"tick 40", "expect state stage.x -640"});
}

TEST_F(Tiles, JumpStagesCutBy880)
{
    play(jumping).offerMove(Side::right);
    // The new place is expected right after the tap, without waiting for a slide.
    steps({"tap scene.rightBtn", "expect state stage.x -880", "expect not shown scene.rightBtn",
           "tap scene.leftBtn", "expect state stage.x 0"});
    EXPECT_EQ(play(jumpingFromTile2).x(), -880);
}

using Scene = PlayTest;

TEST_F(Scene, TheStartButtonIsUsedUpByTheStageThatHasOne)
{
    play(1);
    run("expect not shown stage.startBtn");
    play(withStartButton);
    steps({"tap stage.startBtn", "expect sound SE_START", "expect not shown stage.startBtn"});
}

TEST_F(Scene, APauseHoldsTheStageAndRestartsOnlyTheClipsThatWerePlaying)
{
    // Four ways to interrupt a stage, each with its way back: the menu, the camera, an
    // advertisement and the app being suspended.
    const auto pauses = {
        std::pair<std::function<void()>, std::function<void()>>{
            [&] {
                steps({"tap scene.headerMC.menuBtn", "until popup MenuPop"});
            },
            [&] {
                steps({"tap MenuPop._in.closeBtn", "until popup none"});
            }},
        {[&] {
             steps({"tap scene.cameraBtn", "until popup CameraPop"});
         },
         [&] {
             steps({"tap CameraPop._in._closeBtn", "until popup none"});
         }},
        {[&] {
             ASSERT_TRUE(main().adManager().showInterAdMC());
             tick();
         },
         [&] { main().adManager().closeInterAdMC(); }},
        {[&] { run("suspend"); }, [&] { run("resume"); }},
    };
    Rehearsal& stage = play(1);
    main().adManager().setChudanFukkiOn(false); // Or the resume would bring an advertisement.
    // A clip that stands still before the pause. It must still be on frame 5 after the resume.
    stage.action.gotoAndStop(5);
    for (const auto& [pause, resume] : pauses) {
        // Started afresh in each round, so that a playing clip is there to be held and has frames
        // left to go on with.
        MovieClipFirstStert(stage.finale);
        pause();
        // Read after the pause has taken hold, since opening a popup takes ticks of its own.
        const int frame = stage.finale.currentFrame();
        const int ticks = stage.ticks();
        tick(10);
        EXPECT_EQ(stage.finale.currentFrame(), frame);
        EXPECT_EQ(stage.ticks(), ticks);

        resume();
        tick(10);
        EXPECT_GT(stage.finale.currentFrame(), frame);
        EXPECT_EQ(stage.action.currentFrame(), 5);
    }
}

TEST_F(Scene, AnEndingFadesToItsAfterSceneAndHandsOverOnItsFrame)
{
    Rehearsal& stage = play(2);
    // The fade is set up first, for the ending below to use.
    stage.fadeMng.emplace(stage.whiteFade());
    int lastFrameShown = 0;
    stage.beginBadEnding(2, stage.action).fadesTo(stage.finale).endsBeforeLast(20).then([&] {
        lastFrameShown = stage.finale.currentFrame();
    });

    steps({"until shown stage.clear_chara", "expect not shown stage.tap_chara",
           "expect frame stage.clear_chara 1"});
    // The swap to the after-scene happens while the cover is fully opaque, so it is not seen.
    EXPECT_GE(stage.child("whiteFade").alpha(), 1);
    run("until ending BAD2");
    EXPECT_EQ(lastFrameShown, stage.finale.totalFrames() - 20);
}

TEST_F(Scene, ATimedEndingPostsItsTagOneTickAfterItsSeconds)
{
    Rehearsal& stage = play(1);
    const int begun = stage.ticks();
    stage.beginClear(stage.finale).lasts(2s);
    steps({"tap stage.atari_slp", "until ending CLEAR"});
    // Two seconds are 48 ticks at 24 a second, and the ending is posted on the one after.
    EXPECT_EQ(scene().outcome()->stageTicks, begun + 49);
    // The tap made during the ending did not reach the stage.
    EXPECT_EQ(stage.taps, 0);
}

struct WithoutStageClass : PlayTest {
    // With no stage class the scene is given nothing to play.
    WithoutStageClass() : PlayTest(nullptr) {}
};

TEST_F(WithoutStageClass, TheSceneGivesWayToTheStageSelect)
{
    // Suspending and resuming must get along without a stage until the scene hands over to the
    // select.
    steps({"open 2", "until state scene GameScene", "suspend", "resume", "until scene SelectScene"});
}

} // namespace
} // namespace sorabi
