/*
 * Checks how taps travel from the pointer to handlers, buttons and ripples. A pointer call sets up
 * a delivery that arrives a millisecond later, so the tests tick before they look at what was
 * heard. Buttons add shrinking, a sound and a pause between presses on top of the click manager.
 * The last tests cover stopping and playing nested clips and the pool of ripples.
 */
#include "KitScene.h"
#include "kit/McUtil.h"
#include "kit/TapEffectManager.h"

namespace sorabi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Taps = KitScene;
using Buttons = KitScene;
using Trees = KitScene;

// The three aliases name one fixture type, and serve to group the test names by subject.
TEST_F(Taps, TheFirstFunctionStaysAndArrivesAMillisecondLater)
{
    clicks.addEventListenerDown(pad, note("first"));
    clicks.addEventListenerDown(pad, note("second"));
    // This handler is not called either: the pad already has its down function, and the release
    // further down stays silent.
    clicks.addEventListener(pad, note("click"));

    runtime.pointerDown(centre);
    // The timers run without the clock having moved, so the press is not due yet.
    runtime.runDueTimers();
    EXPECT_THAT(heard, IsEmpty());
    clock.advance(Milliseconds{1});
    runtime.runDueTimers();
    EXPECT_THAT(takeHeard(), ElementsAre("first"));
    tick();
    release();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Taps, SlidingOffEndsThePressForGood)
{
    clicks.addEventListenerDownUp(pad, note("down"), note("up"));
    clicks.addEventListenerOut(pad, note("out"));
    clicks.addEventListenerOver(pad, note("over"));
    press(centre);
    EXPECT_TRUE(clicks.is_down(pad));
    // Leaving ends the press. Coming back brings a second "over" but no new "down", the release
    // gives no "up", and leaving after the release gives no further "out".
    slide(outside);
    slide(centre);
    release();
    slide(outside);
    EXPECT_THAT(heard, ElementsAre("over", "down", "out", "over"));
}

TEST_F(Taps, OnlyTheUpKindTakesAReleaseWhosePressBeganElsewhere)
{
    clicks.addEventListenerUP(pad, note("up"));
    clicks.addEventListener(pad.child("corner"), note("click"));
    press(outside);
    // The pointer is now on the corner, which lies inside the pad, so the release reaches both.
    // The click is missing because the press did not begin there.
    slide(centre + Point{40, 40});
    release();
    EXPECT_THAT(heard, ElementsAre("up"));
}

TEST_F(Taps, MoveIsCalledEveryFrameOnceThePointerHasLeftThePressPoint)
{
    std::vector<Point> moves;
    clicks.addEventListenerMove(pad, [&](const PointerEvent& event) { moves.push_back(event.local); });
    press(centre);
    tick(2);
    EXPECT_THAT(moves, IsEmpty());
    // The slide ticks once and the line below ticks again with the pointer at rest, which gives
    // the same point twice. After the stop, the last slide adds nothing.
    slide(centre + Point{1, 0});
    tick();
    clicks.moveTimerStopAll();
    slide(centre + Point{9, 0});
    EXPECT_THAT(moves, ElementsAre(Point{1, 0}, Point{1, 0}));
}

TEST_F(Taps, KeysBelongToTheTargetAndOutliveTheHandlersOfARemovedTree)
{
    std::vector<int> keys;
    clicks.addEventListener(pad, [&](const PointerEvent& event) { keys.push_back(clicks.getKey(event)); });
    clicks.setKey(pad, 7);
    tap(centre);
    // The corner is the target here and has no key, so the pad's handler runs but reads 0. A key
    // is not looked up through the parents.
    tap(centre + Point{40, 40});
    EXPECT_THAT(keys, ElementsAre(7, 0));

    clicks.addEventListener(pad.child("corner"), note("corner"));
    // This also removes the handlers of everything inside the pad, such as the corner's, but
    // leaves the pad's key.
    clicks.removeEventListenerAll(pad);
    tap(centre + Point{40, 40});
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(clicks.hitCheck(pad.child("corner")));
    EXPECT_EQ(clicks.getKey({.target = pad.child("corner")}), 0);
    EXPECT_EQ(clicks.getKey({.target = static_cast<DisplayObject&>(pad)}), 7);
}

TEST_F(Taps, ADeliverySurvivesItsRecordButNotItsObject)
{
    clicks.addEventListenerDown(pad, note("removed"));
    runtime.pointerDown(centre);
    // The press is already on its way, so its function is still called after the removal.
    clicks.removeEventListener(pad);
    tick();
    release();

    clicks.addEventListenerDown(pad, note("dead"));
    runtime.pointerDown(centre);
    // Here the clip itself goes before the delivery is due, and the call is dropped. The reference
    // pad must not be used from this point on.
    pad.removeFromParent();
    tick();
    EXPECT_THAT(heard, ElementsAre("removed"));
}

TEST_F(Taps, APressShowsAndEndsEvenWhenClicksAreSwitchedOffMeanwhile)
{
    clicks.addEventListener2(pad, note("click"));
    clicks.setDownMeido(pad, -1);
    press(centre);
    EXPECT_EQ(pad.currentFrame(), 2);
    EXPECT_EQ(colorAt(200, 200), 0xff000000);

    // Switched off in the middle of a press. The release still has to restore the frame and the
    // brightness, though it gives no click, and the next press shows nothing.
    clicks.setClickFlg(pad, false);
    release();
    press(centre);
    EXPECT_EQ(pad.currentFrame(), 1);
    EXPECT_EQ(colorAt(200, 200), 0xff888888);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Buttons, APressShrinksItAndTheReleaseCallsAndThenClicks)
{
    pad.setScale(1.2);
    buttons.addEventListenerDownUp(
        pad, [&](const PointerEvent& event) { heard.push_back(std::to_string(clicks.getKey(event))); }, 0.5,
        3);
    // Three frames are about 125 ms, which gets past the tenth of a second in which a new button
    // ignores presses.
    tick(3);

    // At scale 1.2 the pad reaches 60 from its centre, so 55 hits it. Pressed, it is 0.6 and
    // reaches only 30, yet the release must still count as being on the button.
    press(centre + Point{55, 0}); // Outside the shrunken picture.
    EXPECT_DOUBLE_EQ(pad.scaleX(), 0.6);
    release();
    EXPECT_DOUBLE_EQ(pad.scaleX(), 1.2);
    // The function runs before the sound plays. The 3 is the key given at registration.
    EXPECT_THAT(takeHeard(), ElementsAre("3", "SE_BUTTON"));

    tick();
    press(centre);
    // Sliding off restores the scale without calling the function or playing the sound.
    slide(outside);
    release();
    EXPECT_DOUBLE_EQ(pad.scaleX(), 1.2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Buttons, PressesWithinATenthOfASecondAreIgnored)
{
    buttons.addEventListenerDownUp(pad, note("tap"));
    buttons.changeSoundEfect(pad, "");
    // A tap takes two frames, 83 ms. The first is too soon after the registration, and so is every other one.
    for (int taps = 0; taps < 5; ++taps)
        tap(centre);
    // Of the five taps, the second and the fourth are taken.
    EXPECT_THAT(heard, ElementsAre("tap", "tap"));
}

TEST_F(Buttons, OneMayBeSwitchedOffReplacedOrDestroyedByItsOwnFunction)
{
    buttons.addEventListenerDownUp(pad, note("old"));
    tick(3);
    McUtil::disableTap(pad);
    tap(centre);
    McUtil::enableTap(pad);
    // Removing from the root reaches the pad below it.
    buttons.removeEventListenerAll(runtime.root());
    tap(centre);
    EXPECT_THAT(heard, IsEmpty());

    // The function destroys its own button. The sound comes after the call, so playing it must not
    // depend on the clip.
    buttons.addEventListenerDownUp(pad, [&](const PointerEvent&) { pad.removeFromParent(); });
    tick(3);
    tap(centre);
    EXPECT_THAT(runtime.root().children(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("SE_BUTTON"));
}

TEST_F(Trees, RewindingReachesOnlyTheDirectChildren)
{
    Clip& nest = place("nest");
    tick(3);
    McUtil::stopAllMovieClipsWithChildren(nest, true);
    tick();
    const auto frames = [&] {
        return std::vector{nest.currentFrame(), nest.clip("inner").currentFrame(),
                           nest.clip("inner.leaf").currentFrame()};
    };
    // Three ticks bring every clip to frame 4. Rewinding then sends only the direct child back to
    // 1, while the clip itself and the grandchild stop where they are.
    EXPECT_THAT(frames(), ElementsAre(4, 1, 4));
    McUtil::playAllMovieClips(nest);
    tick();
    EXPECT_THAT(frames(), ElementsAre(5, 2, 5));
}

TEST_F(Trees, RipplesComeFromABoundedPoolAndNeverUnderACover)
{
    bool uncovered = false;
    TapEffectManager ripples(runtime, runtime.root(), [&] { return uncovered; });
    const auto shown = [&] {
        // Apart from the pad, whatever is visible under the root is a ripple.
        return std::ranges::count_if(runtime.root().children(),
                                     [&](auto& child) { return child.get() != &pad && child->visible(); });
    };
    tap(centre);
    // The cover is lifted only after the tap, and no ripple is made up for it later.
    uncovered = true;
    tick();
    EXPECT_EQ(shown(), 0);

    // A ripple lasts 40 frames and there is one click per frame, so none has finished after 35
    // clicks and the limit alone keeps the number down.
    for (int click = 0; click < 35; ++click) {
        runtime.pointerDown(outside);
        runtime.pointerUp();
        tick();
    }
    EXPECT_EQ(shown(), TapEffectManager::TAP_EFFECT_MAX);
    // The newest ripple lies on top, even when the pool is used up.
    EXPECT_EQ(runtime.root().children().back()->position(), outside);
    tick(40);
    EXPECT_EQ(shown(), 0);
}

} // namespace
} // namespace sorabi
