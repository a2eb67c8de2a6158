/*
 * Places clips described in text and drives them with pointer calls, checking which object a tap
 * goes to, what listeners hear and when, and how an editable field takes typing. The four tests
 * build their scenes from the same `clips`, so a position changed there shifts the expected
 * numbers throughout. A release takes effect in a tick, which makes the order of pointer calls and
 * ticks part of what is tested.
 */
#include "runtime/TextField.h"
#include "support/AssetScene.h"

#include <gtest/gtest.h>

namespace sorabi {
namespace {

using Type = PointerEvent::Type;

// Positions are relative to the enclosing clip: the face at 30,0 in a button at 100,100 is found
// at 130,100.
const std::string clips = R"(
clip button
  put t.square
  face = t.square at 30,0
clip screen
  floor = zone 400,400 at 200,200
  button = button at 100,100
  ring = t.ring at 300,100
  ghost = t.square at 100,300 alpha 0
  gone = t.square at 200,300 hidden
  window = zone 100,100 at 300,300 crop 0,0,50,50
  key = text "" in 100,40 at 200,200 editable 3
)";

TEST(Pointer, ATapGoesToTheTopmostShownShape)
{
    AssetScene scene(clips);
    Clip& screen = scene.place("screen");
    const auto targetAt = [&](Point point) { return scene.runtime.tapTargetAt(point).name(); };
    // The ring takes a tap at x 340 but lets one at its middle, 300, through to the floor. The
    // window's crop begins at its origin, so 290,290 lies 10 short of it and 310,310 lies 10
    // inside. Alpha 0 still takes taps; hidden does not.
    const std::pair<Point, std::string> cases[] = {
        {{100, 100}, "button"}, {{130, 100}, "face"},   {{340, 100}, "ring"},
        {{300, 100}, "floor"},  {{100, 300}, "ghost"},  {{200, 300}, "floor"},
        {{290, 290}, "floor"},  {{310, 310}, "window"}, {{600, 900}, "root"}};
    for (const auto& [point, name] : cases)
        EXPECT_EQ(targetAt(point), name) << point.x << "," << point.y;
    EXPECT_TRUE(screen.child("gone").hitTestPoint({200, 300})) << "a drop finds what is hidden";
    EXPECT_TRUE(screen.child("ring").hitTestPoint({300, 100})) << "and goes by bounds";

    DisplayObject& button = screen.child("button");
    // The two switches are independent: the first hands the face's taps to the button, the second
    // then lets them fall to the floor, and restoring the first brings back the face alone.
    button.setChildrenTakeTaps(false);
    EXPECT_EQ(targetAt({130, 100}), "button");
    button.setTakesTaps(false);
    EXPECT_EQ(targetAt({130, 100}), "floor");
    button.setChildrenTakeTaps(true);
    EXPECT_EQ(targetAt({130, 100}), "face");
    EXPECT_EQ(targetAt({100, 100}), "floor");
}

TEST(Pointer, EventsBubbleAndAReleaseWaitsForATick)
{
    AssetScene scene(clips);
    DisplayObject& button = scene.place("screen").child("button");
    std::string heard;
    Subscriptions listeners;
    for (const auto& [type, letter] : {std::pair{Type::press, 'P'},
                                       {Type::release, 'R'},
                                       {Type::click, 'C'},
                                       {Type::rollOver, '>'},
                                       {Type::rollOut, '<'}})
        listeners.add(button.on(type, [&heard, letter = letter](const PointerEvent&) { heard += letter; }));
    listeners.add(scene.runtime.onFrame([&] { heard += '.'; }));

    // Both taps are queued before any tick. The first tick runs the frame listener, then gives the
    // first release and click and the second press; the second tick finishes the second tap.
    for (int tap = 0; tap < 2; ++tap) {
        scene.runtime.pointerDown({130, 100});
        scene.runtime.pointerUp();
    }
    scene.tick(2);
    EXPECT_EQ(heard, ">P.RCP.RC");

    heard.clear();
    // The pointer still rests on the button after the taps above, so no '>' comes before this
    // press.
    scene.runtime.pointerDown({130, 100});
    scene.runtime.pointerMove({100, 100});
    EXPECT_TRUE(scene.runtime.isPointerDown());
    EXPECT_EQ(scene.runtime.pointer(), (Point{100, 100}));
    scene.runtime.pointerUp();
    EXPECT_TRUE(scene.runtime.isPointerDown()) << "the release waits for the tick to have seen the press";
    scene.runtime.pointerMove({10, 10});
    scene.tick();
    EXPECT_EQ(heard, "P.R<") << "no click after moving to another part, and no roll-out inside the button";
    EXPECT_FALSE(scene.runtime.isPointerDown());
}

TEST(Pointer, AHandlerMayDestroyTheTreeThatItIsIn)
{
    AssetScene scene(clips);
    PointerEvent kept;
    const auto listener =
        scene.place("screen").child("button").on(Type::press, [&](const PointerEvent& event) {
            kept = event;
            scene.runtime.root().removeAllChildren();
        });
    scene.tap({135, 100});
    // The point is in the face's own coordinates: 135 less 100 for the button and 30 for the face
    // leaves 5.
    EXPECT_EQ(kept.local, (Point{5, 0}));
    EXPECT_FALSE(kept.target);
}

TEST(Pointer, APressedFieldTakesWholeCharactersUpToItsLimit)
{
    AssetScene scene(clips);
    TextField& field = scene.place("screen").textField("key");
    scene.tap({200, 200});
    ASSERT_EQ(scene.runtime.focusedField(), &field);
    // Four characters meet a limit of 3. The limit counts characters, not bytes: the three that
    // are kept take 7 bytes in UTF-8, and backspace removes all 3 bytes of the last one.
    field.type("aあいう");
    EXPECT_EQ(field.text(), "aあい");
    field.backspace();
    EXPECT_EQ(field.text(), "aあ");
    scene.tap({10, 10});
    EXPECT_EQ(scene.runtime.focusedField(), nullptr);
}

} // namespace
} // namespace sorabi
