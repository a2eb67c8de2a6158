/*
 * Exercises the item bar at the foot of the play scene: dragging items onto the stage, refusals, a
 * full bar, combinations and fingers whose release goes astray. Items are handed out by calling
 * the stage, then used by pointer, and the bar is judged by its list of items and by the position
 * and size of its clips. The stage accepts a drop on atari_slp and sends back one made elsewhere.
 */
#include "play/PlayFixture.h"

namespace sorabi {
namespace {

using testing::ElementsAre;

struct Items : PlayTest {
    /// Starts the stage that has four items, with these in the bar.
    Rehearsal& hold(std::initializer_list<int> items)
    {
        Rehearsal& stage = play(11);
        for (const int item : items)
            stage.getNoPopItem(item);
        run("until tappable scene.footerMC._itemMC1 within 8");
        return stage;
    }
};

TEST_F(Items, AUsedItemLeavesNoGapAndARefusedOneGoesBack)
{
    hold({1, 2, 3, 4});
    // Once 2 is used, 3 and 4 move up a slot, which leaves the fourth slot empty and hidden.
    steps({"drag 2 100 300", "expect items 1 2 3 4", "drag 2 stage.atari_slp", "expect items 1 3 4",
           "expect not shown scene.footerMC._itemMC4"});
}

TEST_F(Items, TheBarFallsWithItsLastItemAndTurnsBackForANewOne)
{
    Rehearsal& stage = hold({1});
    const double top = scene().child("footerMC").y();
    // Three ticks stop the bar halfway down, which is where it must be able to turn round.
    steps({"drag 1 stage.atari_slp", "tick 3"});
    const double partWay = scene().child("footerMC").y();
    EXPECT_GT(partWay, top);

    stage.getNoPopItem(2);
    tick();
    // A smaller y is higher on the screen: one tick after the new item the bar is already rising.
    EXPECT_LT(scene().child("footerMC").y(), partWay);
    steps({"drag 2 stage.atari_slp", "until not shown scene.footerMC within 8"});
}

TEST_F(Items, AnItemGivenWithoutThePopupPopsIntoItsSlotOnceTheBarIsUp)
{
    Rehearsal& stage = hold({1});
    const DisplayObject& second = scene().child("footerMC._itemMC2");
    // The slot's resting size, against which the frames below are measured.
    const double size = second.scaleX();
    stage.getNoPopItem(2);
    std::vector<double> scales;
    for (int frame = 0; frame < 16; ++frame) {
        tick();
        scales.push_back(second.scaleX() / size);
    }
    // The item swells to over 1.4 times its size, dips under 0.95 and is exactly at rest by the
    // sixteenth frame.
    EXPECT_GT(std::ranges::max(scales), 1.4);
    EXPECT_LT(std::ranges::min(scales), 0.95) << "it overshoots below its size on the way back";
    EXPECT_DOUBLE_EQ(scales.back(), 1);
    EXPECT_EQ(scene().child("footerMC._itemMC1").scaleX(), size);
}

TEST_F(Items, ASixthItemIsDroppedWithoutASign)
{
    Rehearsal& stage = hold({1, 2, 3, 4, 1});
    EXPECT_TRUE(stage.isItemFull);
    // Five items fill the bar, so this one brings no popup and leaves the list as it was. Using
    // one makes room again.
    stage.getItem(2);
    steps({"tick 2", "expect popup none", "expect items 1 2 3 4 1", "drag 3 stage.atari_slp"});
    EXPECT_FALSE(stage.isItemFull);
}

TEST_F(Items, ACombinationSwapsItsIngredientsAndIsReportedOnce)
{
    Rehearsal& stage = hold({3, 1, 2});
    // The ingredients are held as 3, 1, 2 and named as 1, 2, 3, so their order does not matter.
    stage.combineItems(4, {1, 2, 3});
    steps({"take 4", "expect items 4", "tick 24"});
    // The three items handed out at the start are not in this list, because getNoPopItem did not
    // report them.
    EXPECT_THAT(stage.itemsSeen, ElementsAre(4));
}

TEST_F(Items, AReleaseOffTheScreenSendsTheItemBack)
{
    hold({1, 2});
    steps({"down 84 950", "tick", "move 100 300", "tick 2", "move -500 300", "tick 2", "up", "tick 2",
           "expect items 1 2"});
}

TEST_F(Items, PickingUpAfterALostReleaseReturnsTheFirstItem)
{
    // A held item leaves the bar, so only 2 is listed while 1 is on the finger. The next press
    // puts 1 back first, and using 2 then leaves 1.
    hold({1, 2});
    // The finger lifts where the game does not hear it: no release comes.
    steps({"down 84 950", "tick", "move 100 300", "tick 2", "expect items 2",
           "swipe scene.footerMC._itemMC2 stage.atari_slp", "expect items 1"});
}

} // namespace
} // namespace sorabi
