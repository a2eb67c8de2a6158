/*
 * Plays through the sticker book from the select screen, with two stages cleared and therefore two
 * stickers held. The tests tap and turn pages by script commands, then read texts, visibility and
 * bounds back from the running game. Two of them also keep weak pointers to compiled timelines, to
 * see that the book lets go of pictures no longer needed. Page turns and popups take time, so taps
 * are followed by ticks or by waiting for a state.
 */
#include "menu/MenuFixture.h"
#include "runtime/Library.h"
#include "runtime/assets/Timeline.h"

#include <gmock/gmock.h>

namespace sorabi {
namespace {

struct Book : MenuFixture, testing::Test {
    Book()
    {
        clearUpTo(2);
        startFromTitle();
        openBook();
    }

    // Stickers count from 1 with 16 to a page. Sticker 17 is cell 1 of page 2, and sticker 134 is
    // cell 6 of page 9.
    static std::string cell(int stickerNo)
    {
        return fmt::format("scene.page{}._stickerMC{}", (stickerNo - 1) / 16 + 1, (stickerNo - 1) % 16 + 1);
    }
    void open(int stickerNo)
    {
        steps({"until tappable " + cell(stickerNo), "tap " + cell(stickerNo), "until popup StickerPop"});
    }
};

TEST_F(Book, PagesThroughEveryPlace)
{
    EXPECT_EQ(text("scene._progressMC._getTxt"), "2");
    EXPECT_EQ(text("scene._progressMC._nokoriTxt"), "残り 132 枚");
    EXPECT_FALSE(shown("scene._leftBtn"));
    for (int stickerNo = 1; stickerNo <= 134; ++stickerNo) {
        // True for 17, 33, 49 and so on, the first sticker of each page after the first.
        if (stickerNo > 1 && stickerNo % 16 == 1)
            steps({"tap scene._rightBtn", "expect sound SE_PAGE", "tick 26"});
        run("expect tappable " + cell(stickerNo));
        EXPECT_EQ(text(cell(stickerNo) + "._in._noTxt"), fmt::format("No.{:03}", stickerNo));
    }
    // This would be cell 7 of page 9. The page has it, but it must stay hidden as there are only
    // 134 stickers.
    EXPECT_FALSE(shown(cell(135)));
    EXPECT_FALSE(shown("scene._rightBtn"));

    // Two turns back from page 9 lead to page 7, which the book must show again when it is next
    // opened.
    steps({"tap scene._leftBtn", "tick 4", "tap scene._leftBtn", "tick 4", "tap scene._backBtn",
           "until scene SelectScene"});
    tick(settleTicks);
    openBook();
    EXPECT_EQ(text("scene._pageNoDisp._currentNo"), "07");
}

TEST_F(Book, WhatItCompiledOfTheStagesGoesWithIt)
{
    // A sticker of the last stage, whose photos the select screen does not show on its first page.
    const std::weak_ptr<const Timeline> sticker =
        main().library().timeline(pro().getStickerTag(134) + "_DOT");
    // The pointer returned by the library was a temporary, so the timeline is alive here only
    // because something else holds it.
    ASSERT_FALSE(sticker.expired());
    steps({"tap scene._backBtn", "until scene SelectScene"});
    EXPECT_TRUE(sticker.expired());
}

TEST_F(Book, HoldsThePicturesOfThePageInSightAndOfThoseBesideItOnly)
{
    // A cell may show either the dot picture or the full one. Without a picture, the bounds of
    // both are empty.
    const auto hasPicture = [this](int stickerNo) {
        return find(cell(stickerNo) + "._in._dotStickerMC._in")["bounds"][2] > 0 ||
               find(cell(stickerNo) + "._in._stickerMC._in")["bounds"][2] > 0;
    };
    const std::weak_ptr<const Timeline> first = main().library().timeline(pro().getStickerTag(1));
    EXPECT_TRUE(hasPicture(1));
    EXPECT_TRUE(hasPicture(16));
    EXPECT_FALSE(hasPicture(33)) << "two pages on";
    // The page beside makes its pictures a little each frame.
    const auto tickUntilShown = [&](int stickerNo) {
        for (int frame = 0; frame < 100 && !hasPicture(stickerNo); ++frame)
            tick();
    };
    // Sticker 32 is the last on page 2, so it shows that the page beside is being filled to its
    // end.
    tickUntilShown(32);
    EXPECT_TRUE(hasPicture(32)) << "the page beside is ready to turn to";
    // Page 3 is now in sight, with pages 2 and 4 beside it. Page 1, with sticker 1, is out of
    // range.
    steps({"tap scene._rightBtn", "tick 30", "tap scene._rightBtn", "tick 30"});
    EXPECT_TRUE(hasPicture(33));
    EXPECT_TRUE(hasPicture(17));
    EXPECT_FALSE(hasPicture(1));
    EXPECT_TRUE(first.expired()) << "what was compiled of a stage for a sticker goes with its picture";
    tickUntilShown(64);
    EXPECT_TRUE(hasPicture(64));
}

TEST_F(Book, LookingAtANewStickerTakesItsMarkAwayForGood)
{
    open(3);
    EXPECT_TRUE(shown(cell(4) + "._in._newMarkMC"));
    // Sticker 4 is reached from the popup of sticker 3, so its cell is never tapped. Having it
    // shown is enough to remove the mark.
    steps({"tap StickerPop._in._rightBtn", "tick 8", "expect shown StickerPop._in._shareBtn",
           "expect text StickerPop._in._stickerPopInMC._in._noTxt No.004",
           "expect not tappable scene._backBtn", "tap StickerPop._in._stickerPopInMC._in._closeBtn",
           "until popup none", "tap scene._backBtn", "until scene SelectScene"});
    tick(settleTicks);
    // The restart shows that the mark's removal was kept and not merely hidden on the old screen.
    relaunch();
    openBook();
    EXPECT_FALSE(shown(cell(4) + "._in._newMarkMC"));
    // Sticker 1 was not looked at, so its mark has to remain.
    EXPECT_TRUE(shown(cell(1) + "._in._newMarkMC"));
}

TEST_F(Book, AMissingStickerLeadsToItsStageUnlessThatIsLocked)
{
    steps({"tap scene._rightBtn", "tick 30", "tap scene._rightBtn"});
    // Sticker 48 is the last on page 3. Going right in the popup leads to 49, and the book behind
    // turns to page 4 with it.
    open(48);
    EXPECT_EQ(text("StickerPop._in._stickerHintPopInMC._hintTxt"), "まだこのステージは\n開放されていません");
    steps({"expect not tappable StickerPop._in._gotoStickerBtn", "tap StickerPop._in._rightBtn", "tick 30",
           "expect text scene._pageNoDisp._currentNo 04", "tap StickerPop._in._stickerHintPopInMC._closeBtn",
           "until popup none"});
    // Three turns lead from page 4 back to page 1, where sticker 5 is.
    for (int turn = 0; turn < 3; ++turn)
        steps({"tap scene._leftBtn", "tick 4"});

    open(5);
    EXPECT_EQ(text("StickerPop._in._stickerHintPopInMC._stageTxt"), "＜ ステージ 03 ＞");
    // The button leaves the book for the play screen and has to select the stage named in the
    // hint.
    steps({"tap StickerPop._in._gotoStickerBtn", "until state scene GameScene"});
    EXPECT_EQ(pro().getStageSelectNo(), 3);
}

} // namespace
} // namespace sorabi
