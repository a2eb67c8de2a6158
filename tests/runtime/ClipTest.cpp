/*
 * Writes small clips and puppets as script text, places them in a scene and moves them on by ticks
 * or jumps, then checks frames, children, positions and sounds. Placing a clip puts it on frame 1
 * with that frame's actions done, so n ticks lead to frame n + 1 while it plays. The last two
 * tests leave the clips' content aside and check the order of work within a tick and the
 * cancelling of handlers.
 */
#include "runtime/TextField.h"
#include "support/AssetScene.h"

#include <gmock/gmock.h>

namespace sorabi {
namespace {

using testing::ElementsAre;

// Shared by several tests. The ball covers 90,180 in nine steps from frame 1 to 10, so it moves by
// 10,20 a frame: frame 2 has it at 10,20 and frame 4 at 30,60.
const std::string clips = R"(
clip blink 3
  1 stop
clip guide
  1 hide; detach
clip scene 10
  put guide
  ball = t.square
  1-10 ball at 90,180 ease linear
  4-8 late = blink
  4 play late
  6 label SIX
  end stop
clip loop 5
  1 hide
  2 show
  3 label AGAIN
  5 goto AGAIN
)";

std::vector<std::string> childNames(const DisplayObject& parent)
{
    std::vector<std::string> names;
    for (const auto& child : parent.children())
        names.push_back(child->name());
    return names;
}

TEST(Clip, AnActorOnARangeOfOneFrameLeavesAfterIt)
{
    AssetScene scene("clip states 3\n  1-1 first = t.square\n  2 rest = t.square\n");
    Clip& clip = scene.place("states");
    clip.gotoAndStop(3);
    // The range 1-1 ends after frame 1, whereas a lone 2 has no end, so "rest" is still there on
    // frame 3.
    EXPECT_THAT(childNames(clip), ElementsAre("rest"));
}

TEST(Clip, PlaysFromItsFirstFrameToItsStopEvenWhileHidden)
{
    AssetScene scene(clips);
    Clip& clip = scene.place("scene");
    clip.hide();
    EXPECT_THAT(childNames(clip), ElementsAre("ball")) << "the guide takes itself off on its first frame";

    scene.tick(3);
    EXPECT_EQ(clip.child("ball").position(), (Point{30, 60}));
    EXPECT_EQ(clip.clip("late").currentFrame(), 1);
    EXPECT_TRUE(clip.clip("late").isPlaying()) << "the parent's play comes after the child's own stop";
    scene.tick(2);
    EXPECT_EQ(clip.currentLabel(), "SIX");
    // A label belongs to its own frame and is gone on frame 7.
    scene.tick();
    EXPECT_EQ(clip.currentLabel(), "");

    // More ticks than frames are left: the stop on frame 10 holds the clip, and "late" went after
    // frame 8. Playing on from the last frame wraps round to the first.
    scene.tick(20);
    EXPECT_EQ(clip.currentFrame(), 10);
    EXPECT_EQ(clip.find("late"), nullptr);
    clip.play();
    scene.tick();
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST(Clip, ItsSoundsAreHeardAboveItAsItEntersTheirFramesWhileItIsShown)
{
    AssetScene scene(R"(
clip hop 3
  1 sound SE_UP
  2 sound SE_HOP
clip dance 6
  2 sound SE_ONE SE_TWO
  3 kid = hop
  5 sound SE_FIVE
  end stop
clip encore 8
  include dance shift 2
  end stop
clip stage
)");
    Clip& stage = scene.place("stage");
    std::vector<std::string> heard;
    stage.listenForSounds([&](const Clip& source, std::string_view sound) {
        heard.push_back(std::string(source.symbol()) + " " + std::string(sound));
    });
    Library& library = scene.runtime.library();
    Clip& dance = stage.addChild(library.create("dance"));
    // Frames 2 to 4: two sounds of its own, then "kid" appears on frame 3 and sounds its first
    // frame, and on frame 4 its second.
    scene.tick(3);
    EXPECT_THAT(heard, ElementsAre("dance SE_ONE", "dance SE_TWO", "hop SE_UP", "hop SE_HOP"))
        << "a nested clip is heard from its first frame, as it appears";

    heard.clear();
    dance.hide();
    // The hidden clip moves on to frame 5, whose SE_FIVE has to be missing from the list below.
    scene.tick();
    dance.show();
    dance.gotoAndStop(2);
    Clip& encore = stage.addChild(library.create("encore"));
    // The include is shifted by 2, so frame 4 carries the sounds of dance's frame 2, and frame 7
    // SE_FIVE. The jump to 7 passes frame 5, where "kid" comes in, so hop is created on the way
    // and heard first.
    encore.gotoAndStop(4);
    encore.gotoAndStop(7);
    scene.place("dance").gotoAndStop(2); // with no one to hear it
    EXPECT_THAT(heard, ElementsAre("dance SE_ONE", "dance SE_TWO", "encore SE_ONE", "encore SE_TWO",
                                   "hop SE_UP", "encore SE_FIVE"))
        << "a go-to sounds the frame that it enters, and an include brings its sounds along, shifted";
}

TEST(Clip, AJumpRunsOnlyTheTargetsActionsAndTheirStopWins)
{
    AssetScene scene(clips);
    Clip& clip = scene.place("scene");
    clip.gotoAndStop("SIX");
    // The jump skips frame 4 and its "play late", so the child's own stop stands.
    EXPECT_FALSE(clip.clip("late").isPlaying());
    clip.gotoAndPlay(10);
    EXPECT_FALSE(clip.isPlaying());

    Clip& loop = scene.place("loop");
    EXPECT_FALSE(loop.visible());
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        scene.tick();
        frames.push_back(loop.currentFrame());
    }
    // Frame 5 is not seen because its goto leads on to AGAIN, frame 3, within the same tick.
    EXPECT_THAT(frames, ElementsAre(2, 3, 4, 3, 4, 3));
    EXPECT_TRUE(loop.visible());
}

TEST(Clip, AChildKeepsItsIdentityAndWhatCodeSetThroughARewind)
{
    AssetScene scene(clips);
    Clip& clip = scene.place("scene");
    DisplayObject& ball = clip.child("ball");
    ball.setX(500);
    ball.hide();
    clip.add<DisplayObject>("added");
    scene.tick(4);
    // "late" enters on frame 4 and is placed below the child added by code, which stays on top of
    // the script's actors.
    EXPECT_THAT(childNames(clip), ElementsAre("ball", "late", "added"));

    clip.gotoAndStop(2);
    EXPECT_EQ(clip.find("ball"), &ball);
    // Setting x takes just that axis from the script. y still follows the move and is 20 on frame
    // 2.
    EXPECT_EQ(ball.position(), (Point{500, 20}));
    EXPECT_FALSE(ball.visible());
}

TEST(Clip, KeysHandOverRenameAndRestackActors)
{
    AssetScene scene(R"(
clip set 20
  first = t.square at 10,0
  second = t.square on first at 0,5
  1-11 first by 100,0 ease linear hop 50
  6-8 first x 0
  12 first as renamed above second scale 2
  15 second hide
clip later 30
  include set shift 5
  drop second
  second = t.ring
)");
    Clip& clip = scene.place("set");
    clip.gotoAndStop(6);
    // Halfway through its move "first" is at 10 + 50, and the hop is at its height of 50. "second"
    // stands on it, 5 lower: 60,-45.
    EXPECT_EQ(clip.child("second").localToGlobal({}), (Point{60, -45}));
    clip.gotoAndStop(12);
    EXPECT_THAT(childNames(clip), ElementsAre("second", "renamed"));
    // The later key for frames 6 to 8 took x to 0 for good, although the first move runs to frame
    // 11. The offset of 5 doubles with the scale of "first".
    EXPECT_EQ(clip.child("second").localToGlobal({}), (Point{0, 10}));
    clip.gotoAndStop(15);
    EXPECT_THAT(childNames(clip), ElementsAre("renamed"));

    Clip& later = scene.place("later");
    later.gotoAndStop(11);
    // With the shift of 5, frame 11 here is frame 6 of the included clip.
    EXPECT_EQ(later.child("first").position(), (Point{60, -50}));
    later.gotoAndStop(30);
    EXPECT_EQ(later.child("second").symbol(), "t.ring");
}

TEST(Clip, APuppetReachesAndGoesOnCyclingAfterItsParentHasStopped)
{
    AssetScene scene(R"(
puppet doll
  joint body at 0,-100
  joint hand of body at 50,0
  part hand on hand = t.square
  pose up: hand 0,-40
  cycle bob 8
    1: body 0,0
    5: body 0,-20
clip act 20
  doll = doll at 100,500 scale 2 flip
  mark = group near doll.hand
  2-6 doll pose up
  8-12 doll reach hand 400,300
  14-16 doll release hand
  20 doll do bob; stop
)");
    Clip& clip = scene.place("act");
    const auto hand = [&] { return clip.child("mark").localToGlobal({}); };
    // The hand is at 50,-100 in the doll. Flipped and doubled that is -100,-200, and added to
    // 100,500 it gives 0,300. The pose lifts it by 40, doubled to 80, hence 220 on frame 6.
    EXPECT_EQ(hand(), (Point{0, 300}));
    scene.tick(5);
    EXPECT_EQ(hand(), (Point{0, 220}));
    scene.tick(6);
    EXPECT_EQ(hand(), (Point{400, 300}));
    // Eight ticks reach frame 20, where the parent stops. Four more take the cycle to its fifth
    // frame, which lifts the body by 20, doubled to 40: 220 becomes 180.
    scene.tick(8 + 4);
    EXPECT_EQ(hand(), (Point{0, 180}));
    clip.clip("doll").stop();
    scene.tick(3);
    EXPECT_EQ(hand(), (Point{0, 180}));
}

TEST(Frame, RunsTimersThenActionsThenStepsAndOnlyTimersAtRateZero)
{
    AssetScene scene(clips);
    std::string order;
    const auto first = scene.runtime.onFrame([&] { order += "1"; });
    const auto second = scene.runtime.onFrame([&] { order += "2"; });
    scene.place("scene").addFrameScript(2, [&] { order += "a"; });
    const auto timer = scene.runtime.every(Milliseconds{1}, [&] { order += "t"; });

    scene.runtime.setFrameRate(0);
    scene.tick(2);
    // At rate zero the clip stays on frame 1, so its script for frame 2 waits until the rate is
    // set again.
    EXPECT_EQ(order, "tt") << "a timer that has fallen behind does not catch up";
    scene.runtime.setFrameRate(24);
    scene.tick();
    EXPECT_EQ(order, "ttta12");
}

TEST(Frame, HandlersMayCancelThemselvesAndEachOther)
{
    AssetScene scene("");
    int calls = 0;
    Subscription victim;
    Subscription step = scene.runtime.onFrame([&] {
        victim.cancel();
        // Replaces its own subscription while it is running. The new handler must wait for the
        // next tick, where it adds 100 and the old one adds nothing, hence 1 and then 101.
        step = scene.runtime.onFrame([&] { calls += 100; });
        ++calls;
    });
    victim = scene.runtime.onFrame([] { FAIL(); });
    Subscription lateTimer;
    // Both timers fall due in the same tick, and the first to run cancels the other before its
    // turn.
    const auto timer = scene.runtime.after(Milliseconds{1}, [&] { lateTimer.cancel(); });
    lateTimer = scene.runtime.after(Milliseconds{1}, [] { FAIL(); });
    scene.tick();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer.active());
    scene.tick();
    EXPECT_EQ(calls, 101);
}

} // namespace
} // namespace sorabi
