/*
 * Follows the title screen in two states: a first run, which goes through the tutorial in stage 1
 * and on to the stage select, and a later visit with stage 1 already cleared. The first run also
 * checks that the celebration of a clear is played once and then remembered across a restart. The
 * later tests look at the robot and at the buttons in the footer.
 */
#include "menu/MenuFixture.h"

#include <gmock/gmock.h>

namespace sorabi {
namespace {

using testing::Contains;
using testing::Not;

TEST(Title, FirstRunLeadsThroughTheTutorialToStampsThatPlayOnce)
{
    // Nothing is cleared beforehand, and this is what makes it a first run.
    MenuFixture game;
    EXPECT_FALSE(game.shown("scene._titleMC.footerMC._prBtn"));
    EXPECT_FALSE(game.shown("scene._titleMC._hiTutorialMaeMC"));
    const std::string dismiss = "tap stage.atari_zentai";
    // Start leads directly to stage 1 here, not to the stage select. The first two tutorial
    // pictures take two taps to dismiss and the third takes one, after which item 1 is dragged to
    // finish the stage.
    game.steps({"tap scene._titleMC._startBtn",
                "until scene GameScene",
                "expect state stage.no 1",
                "until frame stage.tutorial1MC 10",
                dismiss,
                dismiss,
                "until tappable stage.atari_slp",
                "tap stage.atari_slp",
                "until frame stage.tutorial2MC 10",
                dismiss,
                dismiss,
                "tap stage.atari_tish",
                "take 1",
                "until frame stage.tutorial3MC 10",
                dismiss,
                "drag 1 stage.atari_slp",
                "until popup ResultPop",
                "until tappable ResultPop._dialogMC.resultMC._stageBtn",
                "tick 48",
                "tap ResultPop._dialogMC.resultMC._stageBtn",
                "until scene SelectScene"});
    // On arrival the clear is still waiting to be celebrated. Only after the select has had time
    // to settle is stage 1 stored as cleared and stage 2 as new.
    EXPECT_EQ(game.pro().checkStageStat(1), Tables::STEP_CLEAR_TAIKI);
    // Takes away the sounds of the play so far, so that the list read next starts at the stage
    // select.
    game.sounds();
    game.tick(MenuFixture::settleTicks);

    const auto heard = game.sounds();
    EXPECT_THAT(heard, Contains("SE_PON").Times(1));
    EXPECT_THAT(heard, Contains("SE_KAIHOU"));
    EXPECT_EQ(game.pro().checkStageStat(1), Tables::STEP_CLEAR);
    EXPECT_EQ(game.pro().checkStageStat(2), Tables::STEP_NEW);
    EXPECT_TRUE(game.isSelected(1, 2));

    // The new status was stored, so the stamp and the new mark now stand there from the start,
    // without their sounds.
    game.run("restart");
    game.startFromTitle();
    EXPECT_THAT(game.sounds(), testing::AllOf(Not(Contains("SE_PON")), Not(Contains("SE_KAIHOU"))));
    EXPECT_EQ(game.text("scene._headerMC.getSticker"), "1");
    EXPECT_TRUE(game.shown(game.frame(1, 1) + "._dialogMC.clearStampMC"));
    EXPECT_TRUE(game.shown(game.frame(1, 2) + "._dialogMC.newMarkMC"));
}

struct LaterTitle : MenuFixture, testing::Test {
    LaterTitle()
    {
        clearUpTo(1);
        // The title is built anew, so that it shows the progress just set.
        steps({"restart", "until scene TitleScene"});
    }
};

TEST_F(LaterTitle, RobotActsOnceByItselfAndAgainWhenTapped)
{
    const std::string robot = "scene._titleMC._hiTutorialMaeMC";
    // The robot must start within 24 ticks, come back to frame 1 and then keep still for 60 ticks,
    // which rules out a loop, before a tap sets it off again.
    steps({"until playing " + robot + " within 24", "until frame " + robot + " 1", "tick 60",
           "expect not playing " + robot, "tap scene._titleMC.atari_robo", "expect playing " + robot});
}

TEST_F(LaterTitle, LinksOpenAndTheInvitationShieldsTheTitleUntilItHasGone)
{
    nameHosts();
    // While the closed popup is still leaving, neither its own button nor the start button behind
    // it takes a tap. The second visit goes through the add button, which makes the call and
    // closes the popup too.
    steps({"tap scene._titleMC.footerMC._lineBtn", "until popup LinePop",
           "expect not tappable scene._titleMC._startBtn", "tap LinePop._in._closeBtn",
           "expect not tappable LinePop._in._addBtn", "expect not tappable scene._titleMC._startBtn",
           "until popup none", "tap scene._titleMC.footerMC._lineBtn", "until popup LinePop",
           "tap LinePop._in._addBtn", "expect call vl-friend", "until popup none",
           "tap scene._titleMC.footerMC._prBtn", "expect call privacy"});
}

} // namespace
} // namespace sorabi
