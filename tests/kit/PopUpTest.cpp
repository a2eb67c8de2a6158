/*
 * Drives popups step by step and checks how they open, close, stack and wait. Popups are
 * registered with a PopUpManager by type, then _init is called, and from then on play_loop
 * advances them by one step at a time. Some tests skip the manager and call a popup's own
 * play_loop or frameEnd to see its timing and callbacks alone. Turning popups append to a shared
 * string whenever they are sent behind or brought forward, which makes the order of those calls
 * visible.
 */
#include "KitScene.h"
#include "kit/PopUpManager.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

using enum FadeType;

// The manager finds popups by their type, so each id makes a type that can be registered and asked
// for separately.
template <int id>
struct Pop : PopUp {
    explicit Pop(KitScene& scene, const PopUpStyle& style = {})
        : PopUp(scene.runtime.library(), scene.app, scene.sounds, "pad", style)
    {
    }
};

/// Notes each time it goes behind another popup or comes to the front.
struct Turns {
    std::string said;
};

// Writes its id and a sign for each turn: "1-" when popup 1 goes behind, "1+" when it comes to the
// front.
template <int id>
struct TurningPop : Pop<id> {
    TurningPop(KitScene& scene, Turns& turns)
        : Pop<id>(scene, {.openSec = 0.5, .closeSec = 0.5}), turns(turns)
    {
    }
    void call_toHaimen() override { turns.said += fmt::format("{}-", id); }
    void toSaizenmen() override { turns.said += fmt::format("{}+", id); }
    /// As its closing motion would say when it has left the screen.
    void leaveSight() { this->reportGone(); }
    // The record belongs to the test and must be declared before the popups that write to it.
    Turns& turns;
};

struct PopUps : KitScene {
    void step(int steps)
    {
        while (steps-- > 0)
            manager.play_loop();
    }

    PopUpManager manager{runtime.root()};
};

TEST_F(PopUps, OpeningAndClosingTakeTheirSecondsRoundedUpToSteps)
{
    struct Case {
        PopUpStyle style;
        int openSteps, closeSteps;
        double firstOpeningAlpha, firstClosingAlpha;
    };
    // A second is 24 steps, and a part of a step counts as a whole one: 0.43 * 24 = 10.32 gives
    // 11, and 1.5 * 24 gives 36. Where a direction does not fade, its first alpha is already 1.
    for (const Case& each :
         {Case{{}, 24, 24, 1 / 24.0, 23 / 24.0},
          Case{{.openSec = 0.43, .closeSec = 1.5, .fadeType = FADE_TYPE_CANCEL}, 11, 36, 1, 1},
          Case{{.fadeType = FADE_TYPE_OPEN}, 24, 24, 1 / 24.0, 1},
          Case{{.fadeType = FADE_TYPE_CLOSE}, 24, 24, 1, 23 / 24.0}}) {
        Pop<1> popup(*this, each.style);
        const auto stepsUntil = [&](PopUp::Stat stat, double firstAlpha) {
            // The first step is taken apart from the loop so that its alpha can be read. It is why
            // the count starts at 1.
            popup.play_loop();
            EXPECT_DOUBLE_EQ(popup.alpha(), firstAlpha);
            int steps = 1;
            // The limit turns a state that is never reached into a wrong count instead of an
            // endless loop.
            for (; popup.stat != stat && steps < 100; ++steps)
                popup.play_loop();
            return steps;
        };
        popup._open();
        EXPECT_EQ(stepsUntil(PopUp::STAT_OPENED, each.firstOpeningAlpha), each.openSteps);
        EXPECT_TRUE(popup.visible() && popup.x() == 0);
        popup._close();
        EXPECT_EQ(stepsUntil(PopUp::STAT_CLOSED, each.firstClosingAlpha), each.closeSteps);
        EXPECT_FALSE(popup.visible());
    }
}

TEST_F(PopUps, TheCloseCallbackCanBeSkippedOnce)
{
    Pop<1> popup(*this, {.closeSec = 0});
    int calls = 0;
    popup.setCallBackFunction([&] { ++calls; });
    popup.stickerShareGameSceneFlg = true;
    // The flag swallows this one call and is spent by it. The next frameEnd makes the first call,
    // and the closing, finished in a single step, makes the second.
    popup.frameEnd();
    EXPECT_EQ(calls, 0);
    popup.frameEnd();
    popup._close();
    popup.play_loop();
    EXPECT_EQ(calls, 2);
}

TEST_F(PopUps, OneBehindTheFrontmostWaitsUnlessItIsClosing)
{
    auto& back = manager.regist<Pop<1>>(*this);
    auto& front = manager.regist<Pop<2>>(*this);
    manager._init();
    manager.openPopUp<Pop<2>>();
    manager.openPopUp<Pop<1>>();
    // Opening a popup that is already open brings it to the front again, above the one opened
    // after it.
    manager.openPopUp<Pop<2>>();
    // A type that was never registered gives a null pointer.
    EXPECT_EQ(manager.openPopUp<Pop<3>>(), nullptr);
    EXPECT_EQ(runtime.root().children().back().get(), &front);

    step(24);
    EXPECT_EQ(front.stat, PopUp::STAT_OPENED);
    EXPECT_EQ(back.stat, PopUp::STAT_OPENING);
    // Once it is closing, the popup behind runs its steps too, and is closed after the usual 24.
    back._close();
    step(24);
    EXPECT_TRUE(manager.isClosed_Pop<Pop<1>>());
    // Both hold at once, as one popup of the group is closed and the other is open. Neither
    // question is the opposite of the other.
    EXPECT_TRUE(manager.isClosed_Group(0) && manager.isActive_Group(0));
}

// What a popup opens over goes behind it before either is drawn, and comes back only once the one in front
// can no longer be seen, so that the two never show through each other.
TEST_F(PopUps, OneThatAnotherOpensOverGoesBehindUntilThatOneHasGone)
{
    Turns turns;
    TurningPop<0> holder(*this, turns);
    // The holder is passed along so that it takes its own turns: it goes behind when a popup here
    // opens and returns when none is left in front.
    PopUpManager inner(runtime.root(), &holder);
    auto& back = inner.regist<TurningPop<1>>(*this, turns);
    auto& front = inner.regist<TurningPop<2>>(*this, turns);
    auto& third = inner.regist<TurningPop<3>>(*this, turns);
    inner._init();
    const auto said = [&] { return std::exchange(turns.said, {}); };
    const auto stepAll = [&](int steps) {
        while (steps-- > 0)
            inner.play_loop();
    };

    inner.openPopUp<TurningPop<1>>();
    EXPECT_EQ(said(), "0-1+");
    // Half a second is 12 steps, so popup 1 is fully open before the next one opens over it.
    stepAll(12);
    inner.openPopUp<TurningPop<2>>();
    EXPECT_EQ(said(), "1-0-2+") << "the closed third is not told";
    stepAll(12);

    front._close();
    stepAll(6);
    EXPECT_EQ(said(), "") << "it is still in sight";
    // The popup reports itself gone halfway through its 12 closing steps, and the one behind
    // returns at once. The end of the closing must not bring it forward a second time.
    front.leaveSight();
    EXPECT_EQ(said(), "1+");
    stepAll(6);
    EXPECT_EQ(front.stat, PopUp::STAT_CLOSED);
    EXPECT_EQ(said(), "") << "each closing is gone once";

    back._close();
    inner.openPopUp<TurningPop<3>>();
    EXPECT_EQ(said(), "0-3+") << "one that is closing stays in sight";
    // Ending popup 3 directly leaves only popup 1, which is closing and cannot come forward, so
    // the turn goes to the holder.
    third.frameEnd();
    EXPECT_EQ(said(), "0+");

    inner.openPopUp<TurningPop<2>>();
    // Throws away the turns of this opening so that the check below sees the holder's alone.
    said();
    inner.call_toHaimen();
    inner.toSaizenmen();
    EXPECT_EQ(said(), "2-2+") << "the holder's own turns reach its frontmost open popup";
}

TEST_F(PopUps, AReservationWaitsOnlyForItsOwnGroup)
{
    auto& first = manager.regist<Pop<1>>(*this);
    manager.regist<Pop<2>>(*this);
    // The second argument puts this popup in group 1. The two above are in group 0.
    manager.regist<Pop<3>, 1>(*this);
    manager._init();
    manager.openPopUp<Pop<1>>();
    manager.openYoyaku<Pop<2>>();
    // Reserving the same popup twice counts once, as no reservation is left after it has opened.
    manager.openYoyaku<Pop<2>>();
    step(30);
    EXPECT_FALSE(manager.isActive_Pop<Pop<2>>());

    first._close();
    // One step is enough although closing takes 24: the reservation waits until the open popup
    // starts to close, not until it has closed.
    step(1);
    EXPECT_TRUE(manager.isActive_Pop<Pop<2>>());
    EXPECT_FALSE(manager.isExistYoyaku(0));

    manager.openYoyaku<Pop<3>>();
    // Popup 2 is still active in group 0, which does not hold back group 1.
    step(1);
    EXPECT_TRUE(manager.isActive_Pop<Pop<3>>());
}

} // namespace
} // namespace sorabi
