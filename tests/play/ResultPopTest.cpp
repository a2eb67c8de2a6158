/*
 * Checks the popup that closes a stage: when it comes in, which sticker and animation it shows,
 * and how the advertisement gives way to further popups. An ending is begun and finished by direct
 * calls on the stage, so no puzzle has to be solved. Stickers won stay with the game between
 * plays, and several tests rely on this by playing the same stage twice.
 */
#include "play/PlayFixture.h"

#include "ads/AdManager.h"

namespace sorabi {
namespace {

const std::string body = "ResultPop._dialogMC.resultMC.";
const std::string frame = body + "_stickerWakuMC";
constexpr int hair = 6; // Its stickers are numbers 17 to 21.

struct Result : PlayTest {
    /// 0 is the clear.
    void end(int badEnding)
    {
        badEnding == 0 ? stage().beginClear() : stage().beginBadEnding(badEnding);
        // Finishes at once, without waiting for the ending to play out.
        stage().finishEnding();
    }
    void showResult(int badEnding)
    {
        end(badEnding);
        // The retry button appears late, so once it can be tapped the entrance is over.
        run("until tappable " + body + "_retryBtn");
    }
    std::string_view animation()
    {
        // Names the animation by the symbol of the first clip put into its holder, and throws if
        // the holder is empty.
        return scene().child("popDummy." + body + "_shMC").children().at(0)->symbol();
    }
};

TEST_F(Result, TheCameraWorksUntilTheEntranceAndHoldsIt)
{
    play(1);
    end(0);
    // The camera is opened before the result comes in, and for 60 ticks the result waits on frame
    // 1 behind it. After the entrance ends, the retry button appears on the 23rd tick.
    steps({"tick 3", "tap scene.cameraBtn", "tick 60", "expect frame ResultPop 1",
           "tap CameraPop._in._closeBtn", "until label ResultPop ANIM_END",
           "expect not tappable scene.cameraBtn", "tick 22", "expect not shown " + body + "_retryBtn", "tick",
           "expect shown " + body + "_retryBtn"});
    EXPECT_EQ(animation(), "ClearMC_INEMURI_1");
}

TEST_F(Result, AStickerIsNewOnceAndCanThenBeLeftOut)
{
    play(2);
    showResult(1);
    steps({"expect text " + frame + "._noMC._noTxt No.003", "expect shown " + frame + "._newMarkMC",
           "expect frame " + body + "stickerBox.chackBox.sticker1 2",
           "expect frame " + body + "stickerBox.chackBox.sticker2 3",
           "expect frame " + body + "stickerBox.chackBox.sticker4 4",
           "expect text " + body + "stickerBox.stickerNokori.stickerNokori.stickerNokoriText 2"});

    play(2);
    run("expect frame scene.headerMC.stickerBox.chackBox2 2");
    showResult(1);
    steps({"expect shown " + frame, "expect not shown " + frame + "._newMarkMC"});

    // With the setting at 2, a sticker already won is no longer shown.
    main().pro().isStickerFlg = 2;
    play(2);
    showResult(1);
    run("expect not shown " + frame);
}

TEST_F(Result, ANewStickerComesBeforeOneSeenAlready)
{
    play(hair);
    showResult(0);
    play(hair);
    // The second clear now brings two stickers, the one won before and the stage's fourth, 17 + 3
    // = 20. The new one lies in front, and the icon counts 2.
    main().pro().setStickerStatGameScene(4);
    showResult(0);
    steps({"expect text " + frame + "._noMC._noTxt No.020", "expect text " + frame + "._multiIconMC.num 2",
           "tap " + frame, "until popup StickerPop"});
}

TEST_F(Result, AnEndingWithoutStickerOrAnimationStillHasItsResult)
{
    play(1);
    // Stage 1 has neither a sticker nor an animation for this ending, so the default animation
    // stands in.
    showResult(7);
    run("expect not shown " + frame);
    EXPECT_EQ(animation(), "BadMC_DEFAULT");
}

TEST_F(Result, TheRectangleMakesWayForEachPopupAndReturns)
{
    struct Case {
        int ending;
        std::string button, popup, closeButton;
    };
    for (const Case& c :
         {Case{0, "_shareBtn", "SharePop", "_closeBtn"}, Case{0, "_lineAtBtn", "LinePop", "_closeBtn"},
          Case{1, "_hintBtn", "HintPop", "_closeBtn"},
          Case{1, "stickerBox.stickerNokori", "StickerPop", "_stickerHintPopInMC._closeBtn"}}) {
        SCOPED_TRACE(c.button);
        // Played afresh for each button, so that every case starts from a new result.
        play(2);
        showResult(c.ending);
        EXPECT_TRUE(main().adManager().isShownRectan());
        steps({"tick 4", "tap " + body + c.button, "until popup " + c.popup});
        // The advertisement is away for as long as the popup is open and is back once that has
        // gone.
        EXPECT_FALSE(main().adManager().isShownRectan());
        steps({"tap " + c.popup + "._in." + c.closeButton, "until not shown " + c.popup});
        EXPECT_TRUE(main().adManager().isShownRectan());
    }
}

} // namespace
} // namespace sorabi
