/*
 * Plays the stage select like a person at the screen: saved progress is set up first, the select
 * is entered from the title, and taps, drags and ticks then follow as scripted steps. What the
 * screen shows is read back by clip path, with a frame addressed by its page and its place on that
 * page. Progress decides nearly everything seen here, namely the locked frames, the finale's
 * countdown and the prompts, so it has to be in place before the title is left.
 */
#include "base/BaseSharedObject.h"
#include "menu/MenuFixture.h"
#include "menu/WakuMC.h"
#include "runtime/Library.h"

#include <gmock/gmock.h>

namespace sorabi {
namespace {

struct Select : MenuFixture, testing::Test {
    // Prompts are dismissed before the title is left. A test that skips this step meets popups on
    // arrival, and they keep taps from the frames.
    void arriveHavingCleared(int lastStage)
    {
        clearUpTo(lastStage);
        dismissPrompts();
        startFromTitle();
    }
    // Reads the third number of the photo clip's bounds and takes anything above zero as a photo
    // that is really there.
    bool hasPhoto(int page, int position)
    {
        return find(frame(page, position) + "._dialogMC.stagePhotoMC.photo1")["bounds"][2] > 0;
    }
};

TEST_F(Select, OpensOnTheLastStageAndOnTheFirstForANumberThatIsNoStage)
{
    arriveHavingCleared(31);
    // Stages 1 to 30 lie five to a page, so 6 is page 2, place 1, and 30 is page 6, place 5.
    // Stages 31 and 32 break that rule and stand in the third place of pages 7 and 8. From 33 up,
    // or below zero, the select falls back to stage 1.
    const struct {
        int stored, page, position;
    } cases[] = {{5, 1, 5},  {6, 2, 1},  {30, 6, 5},  {31, 7, 3},
                 {32, 8, 3}, {33, 1, 1}, {999, 1, 1}, {-7, 1, 1}};
    for (const auto& [stored, page, position] : cases) {
        SCOPED_TRACE(stored);
        main().so().set("lastStageNo", stored);
        // Flushed before the restart, so that the restarted game finds this number in its save.
        main().so().flush();
        steps(
            {"restart", "until scene TitleScene", "tap scene._titleMC._startBtn", "until scene SelectScene"});
        EXPECT_TRUE(shown(frame(page, position)));
        EXPECT_TRUE(isSelected(page, position));
    }
}

TEST_F(Select, AnInstantClickSelectsAndASecondOneStartsTheStage)
{
    arriveHavingCleared(1);
    // A click on a frame already selected would start its stage, so the test is worth something
    // only if this one begins unselected.
    ASSERT_FALSE(isSelected(1, 1));
    pressOn(frame(1, 1));
    // The release follows the press with no tick between them in the script, and the click must
    // still count.
    steps({"up", "tick 3"});
    EXPECT_TRUE(isSelected(1, 1));
    EXPECT_FALSE(isSelected(1, 2));

    pressOn(frame(1, 1));
    steps({"up", "until scene GameScene", "expect state stage.no 1"});
}

TEST_F(Select, AnUnsteadyFingerSelectsButADragDoesNot)
{
    arriveHavingCleared(1);
    steps({"down 320 520", "move 331 520", "tick 2", "up", "tick 2"});
    EXPECT_FALSE(isSelected(1, 3));
    // Eleven pixels sideways made a drag, yet ten on both axes, about 14 in a straight line, still
    // count as a tap. The limit is therefore not on the straight-line distance.
    steps({"down 320 520", "move 330 530", "tick 2", "up", "tick 2"});
    EXPECT_TRUE(isSelected(1, 3));
}

TEST_F(Select, PagesTurnByArrowsAndDotsAndLockedFramesIgnoreTaps)
{
    arriveHavingCleared(1);
    EXPECT_FALSE(shown("scene._footerMC._leftBtn"));
    run("tap scene._footerMC._rightBtn");
    // The page has to finish sliding before the old frames count as gone and the new ones can be
    // tapped.
    tick(settleTicks);
    EXPECT_FALSE(shown(frame(1, 1)));
    // Page 2, place 5 is stage 10, still locked when only stage 1 is cleared.
    run("tap " + frame(2, 5));
    EXPECT_FALSE(isSelected(2, 5));

    turnToPage(8);
    EXPECT_FALSE(shown("scene._footerMC._rightBtn"));
    EXPECT_EQ(text(frame(8, 3) + "._dialogMC._titleMC.titleText"), "？？？");
    turnToPage(7);
    // The finale waits for thirty stages, and one is cleared: 30 - 1 = 29 to go.
    EXPECT_EQ(text("scene.stages.page7.scenery._pageAnim7BackMC.mikaiho.nokori.nokori"), "29");
}

TEST_F(Select, HoldsThePhotosOfThePageInSightAndOfThoseBesideItOnly)
{
    arriveHavingCleared(1);
    EXPECT_TRUE(hasPhoto(1, 1));
    EXPECT_TRUE(hasPhoto(2, 5)) << "the page beside is ready to slide in";
    EXPECT_FALSE(hasPhoto(3, 1));
    // Held weakly, so that the test does not itself keep the timeline alive.
    const std::weak_ptr<const Timeline> firstPhoto = main().library().timeline("STAGE_BMP_INEMURI1");
    // Without this check the last expectation would also pass for a timeline that had not been
    // there at all.
    ASSERT_FALSE(firstPhoto.expired());
    turnToPage(2);
    // With page 3 in sight, pages 2 and 4 stay ready beside it, while 1 and 5 are out of reach and
    // hold nothing.
    turnToPage(3);
    EXPECT_TRUE(hasPhoto(3, 1)) << "a locked stage shows its grey photo";
    EXPECT_TRUE(hasPhoto(2, 1));
    EXPECT_TRUE(hasPhoto(4, 5));
    EXPECT_FALSE(hasPhoto(1, 1));
    EXPECT_FALSE(hasPhoto(5, 1));
    EXPECT_TRUE(firstPhoto.expired()) << "what was compiled of a stage for its photos goes with them";
}

TEST_F(Select, APageTurnedToBeforeItsPhotosAreMadeGetsThemOverTheNextFewFrames)
{
    arriveHavingCleared(1);
    // Jumps from page 1 straight to page 5, whose photos no neighbouring page has had made in
    // advance.
    run("tap scene._footerMC._pageMC5");
    tick();
    const auto photosOfPageFive = [this] {
        int shown = 0;
        for (int position = 1; position <= 5; ++position)
            shown += hasPhoto(5, position);
        return shown;
    };
    EXPECT_LT(photosOfPageFive(), 5) << "a frame makes only a few drawings";
    tick(settleTicks);
    EXPECT_EQ(photosOfPageFive(), 5);
}

TEST_F(Select, NamesTheOneStageThatKeepsTheFinaleLocked)
{
    // With 29 cleared, one stage is missing, and the page gives its name instead of a count.
    arriveHavingCleared(29);
    turnToPage(7);
    const std::string last = "scene.stages.page7.scenery._pageAnim7BackMC.mikaiho.last.last";
    EXPECT_TRUE(shown(last));
    EXPECT_EQ(text(last), "ステージ 30");
}

TEST_F(Select, CelebratesTheFinaleAfterItsStamp)
{
    clearUpTo(31);
    dismissPrompts();
    const std::string party = "scene.stages.page7.scenery._pageAnim7BackMC.kaiho";
    // The sound comes on the 23rd tick after the stamp reaches frame 13: 22 ticks without it, then
    // one with it. The last steps check that the celebration still rests on frame 16 once the page
    // button takes taps.
    steps({"tap scene._titleMC._startBtn", "until scene SelectScene",
           "until frame " + frame(7, 3) + "._dialogMC.clearStampMC 13", "tick 22",
           "expect not sound SE_KAIHOU", "tick", "expect sound SE_KAIHOU", "until frame " + party + " 16",
           "until tappable scene._footerMC._leftBtn", "expect frame " + party + " 16"});
}

TEST_F(Select, AFrameWithoutAStageKeepsStill)
{
    clearUpTo(1);
    // Declared before the frame that works on it, so it is destroyed after that frame.
    const auto clip = main().library().create("WakuMC2");
    WakuMC unbound{main(), *clip};
    // No stage has been given yet, so stopping, starting and the unlocking animation must leave
    // the clip still and its animation hidden.
    unbound._stop();
    unbound._start();
    unbound.kaihoAnimStart();
    EXPECT_FALSE(unbound.getIsTouch());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(clip->child("_dialogMC.kaihoAnimMC").visible());

    // One past the last stage, 32: the frame goes out of use and hides its clip.
    unbound.changeStage(33);
    EXPECT_FALSE(unbound.getUseFlg());
    EXPECT_FALSE(clip->visible());
}

TEST_F(Select, PromptsAreAnsweredFrontToBackAndNeverReturn)
{
    // The prompts are left in place here, because they are what is tested.
    clearUpTo(31);
    startFromTitle();
    nameHosts();
    run("until popup CompPop");
    EXPECT_EQ(text("CompPop._in.comp1.comp1Nokori"), std::to_string(100 - pro().getStickerNum()));
    // CompPop lies in front, so nothing behind it may take a tap, be it the next popup, the header
    // or a frame. The others follow one at a time as the one before is closed: first KoukokuPop,
    // then ReviewPop.
    steps({"expect not tappable KoukokuPop._in._closeBtn", "expect not tappable scene._headerMC._soundBtn",
           "expect not tappable " + frame(7, 3), "tap CompPop._in.comp1.comp1OK",
           "tap CompPop._in.review._step1._maaMaaBtn", "tap CompPop._in.review._step3._closeBtn",
           "until popup KoukokuPop", "tap KoukokuPop._in._closeBtn", "until popup ReviewPop",
           "tap ReviewPop._in._step1._omoshiroBtn", "tap ReviewPop._in._step2._reviewBtn",
           "expect call review", "tap ReviewPop._in._step3._closeBtn", "until popup none",
           "expect tappable scene._footerMC._leftBtn"});
    EXPECT_EQ(pro().getReviewFlg(), 100);

    relaunch();
    run("expect popup none");

    // With stickers up to 100 the same popup comes once more, now with its comp2 part in place of
    // comp1, and the relaunch after that has no popup.
    awardStickersUpTo(100);
    reachEnding(31, "BAD1");
    relaunch();
    steps({"expect popup CompPop", "tap CompPop._in.comp2.comp2OK", "until popup none"});
    relaunch();
    run("expect popup none");
}

TEST_F(Select, DecliningAReviewOpensNothingAndIsRemembered)
{
    clearUpTo(5);
    // With this flag set beforehand, the script can go straight to ReviewPop without a KoukokuPop
    // to close first.
    pro().setKoukokuFlg(100);
    startFromTitle();
    nameHosts();
    steps({"until popup ReviewPop", "tap ReviewPop._in._step1._omoshiroBtn",
           "tap ReviewPop._in._step2._yameruBtn", "expect not call review",
           "expect shown ReviewPop._in._step3"});
    // Declining stores 1, where going on to the review stores 100.
    EXPECT_EQ(pro().getReviewFlg(), 1);
}

} // namespace
} // namespace sorabi
