/*
 * Checks what reaches the phone's share sheet from a sticker, a snapshot and a stage. Every test
 * opens a popup with a share button, taps it and compares the text and picture handed over.
 * Whether nameHosts was called decides if the text carries its link line.
 */
#include "menu/MenuFixture.h"

#include <gmock/gmock.h>

namespace sorabi {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Share : MenuFixture, testing::Test {
    Share() : MenuFixture({.phone = OutsideWorld::Phone::ios}) { clearUpTo(1); }

    /// What the share sheet is handed when that popup's share button is tapped.
    std::string shareFrom(const std::string& popup)
    {
        // The calls are read once before the tap and that answer is dropped, so that what is
        // gathered below belongs to this share.
        steps({"until popup " + popup, "calls", "tap " + popup + "._in._shareBtn", "tick 2"});
        std::string handed;
        const auto answer = run("calls");
        // Joins the texts of all the calls, so a test need not know how many there were.
        for (const auto& call : answer["calls"])
            handed += call["text"].get<std::string>();
        // Closed again, because a test may go on to another popup in the same game.
        steps({"tap " + popup + "._in._closeBtn", "until not shown " + popup});
        return handed;
    }

    const std::string signature = "\nアプリ→https://api.example/vl-sorabi\n#ソラビ";
};

TEST_F(Share, AStickerFromTheBook)
{
    startFromTitle();
    openBook();
    nameHosts();
    steps({"tap scene.page1._stickerMC1", "until popup StickerPop", "tap StickerPop._in._shareBtn"});
    EXPECT_THAT(shareFrom("SharePop"),
                AllOf(HasSubstr("No.001 - " + main().tables().getStickerName(1) + signature),
                      HasSubstr("<image 800x600>")));
}

TEST_F(Share, ASnapshotAndAStageFromPlay)
{
    run("play 1");
    nameHosts();
    run("tap scene.cameraBtn");
    // The snapshot writes the stage number with two digits and has a tall picture. The share from
    // the menu, below, writes a plain 1 and has an 800x600 one.
    EXPECT_THAT(shareFrom("CameraPop"),
                AllOf(HasSubstr("ステージ 01 - 目覚まし作戦" + signature), HasSubstr("<image 544x952>")));

    steps({"tap scene.headerMC.menuBtn", "until popup MenuPop", "tap MenuPop._in.shareBtn"});
    EXPECT_THAT(shareFrom("SharePop"),
                AllOf(HasSubstr("ステージ1 - 目覚まし作戦" + signature), HasSubstr("<image 800x600>")));
}

TEST_F(Share, WithoutAHostTheTextLeavesTheLinkOut)
{
    run("play 1");
    run("tap scene.cameraBtn");
    const std::string handed = shareFrom("CameraPop");
    // Without a host the whole link line goes, and the tag follows the title directly.
    EXPECT_THAT(handed, HasSubstr("ステージ 01 - 目覚まし作戦\n#ソラビ"));
    EXPECT_THAT(handed, testing::Not(HasSubstr("アプリ→")));
}

} // namespace
} // namespace sorabi
