/*
 * Checks picture lookup and pixel work on small inputs that the tests make themselves. The lookup
 * tests write picture definitions, load them into a library and hand that to a BitmapDataMaster
 * with the game's tables and progress, then compare the symbol names or the Art behind the
 * results. The pixel tests pass tiny images or one placed clip to BitmapUtil and compare exact
 * colours and sizes, so a change in rounding shows up here too.
 */
#include "kit/BitmapDataMaster.h"
#include "kit/BitmapUtil.h"
#include "progress/Pro.h"
#include "support/AssetScene.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace sorabi {
namespace {

TEST(BitmapDataMaster, BuildsLibraryNamesFromTheGamesData)
{
    // Only these names are in the library, so a lookup that builds some other name cannot pass by
    // finding a neighbouring picture.
    std::string pictures;
    for (const char* name :
         {"STAGE_BMP_TURN1", "STAGE_BMP_CHANGE2", "STAGE_BMP_CHANGE4", "STAGE_GREY_BMP_TURN",
          "TITLE_BMP_INEMURI_2", "NINZIN_STICKER_1_DOT", "UNIMPLEMENTED_BMP", "AIR"})
        pictures += fmt::format("picture {} 20,20\n  put t.square\n", name);
    AssetScene assets(pictures);
    GameFixture game;
    Pro& pro = game.main().pro();
    BitmapDataMaster bitmaps(assets.runtime.library(), game.main().tables(), pro);

    EXPECT_EQ(bitmaps.getStageBmp2(31).value().symbol(), "STAGE_BMP_CHANGE2");
    // Stage 31 gives CHANGE2 before this loop and CHANGE4 after it, so the name depends on the
    // player's progress at the time of the call and not on the stage number alone.
    for (const int stageNo : {30, 31})
        for (const int state : {Tables::STEP_KAIHO_TAIKI, Tables::STEP_TAIKI, Tables::STEP_CLEAR_TAIKI})
            pro.changeStageStat(stageNo, state);
    EXPECT_EQ(bitmaps.getStageBmp2(31).value().symbol(), "STAGE_BMP_CHANGE4");
    EXPECT_EQ(bitmaps.getStageBmp1(30).value().symbol(), "STAGE_BMP_TURN1");
    EXPECT_EQ(bitmaps.getStageBmp1(33).value().symbol(), "UNIMPLEMENTED_BMP");
    EXPECT_EQ(bitmaps.getStageGreyBmp(30).value().symbol(), "STAGE_GREY_BMP_TURN");
    EXPECT_EQ(bitmaps.getTitleBmp(1, 2).value().symbol(), "TITLE_BMP_INEMURI_2");
    EXPECT_EQ(bitmaps.getDotStickerBmp(2).value().symbol(), "NINZIN_STICKER_1_DOT");
    // The two lookups must share one Art object. Equal looks would not be enough, as the pointers
    // are compared.
    EXPECT_EQ(bitmaps.getOtherBmpTag("none").value().art(), bitmaps.getItemBmp("AIR").art());

    // A lookup without a picture can end in two ways: an empty result here, an AssetError for the
    // item on the next line.
    EXPECT_FALSE(bitmaps.getStickerBmp(2));
    EXPECT_THROW(bitmaps.getItemBmp("BMP_INEMURI_9"), AssetError);
}

/// A stage whose folder holds a photo of its own drawing.
struct StagePhotoAssets : AssetFolder {
    StagePhotoAssets() : AssetFolder("")
    {
        const auto stage = folder.path() / "stages" / "01_INEMURI";
        std::filesystem::create_directories(stage);
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before a library reads the folder.
        std::ofstream(stage / "pictures.clip")
            << "picture STAGE_BMP_INEMURI1 40,40\n  put inemuri.dot at 20,20\n";
        std::ofstream(stage / "inemuri.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg"><circle id="dot" r="10" fill="#00f"/></svg>)";
    }
};

TEST(BitmapDataMaster, SharesAPictureWhileItIsShownAndLetsItGoWithItsStage)
{
    // Declared first so that the files exist before the runtime opens the folder and stay until it
    // is gone.
    StagePhotoAssets assets;
    RuntimeFixture scene(assets.folder.path());
    GameFixture game;
    BitmapDataMaster bitmaps(scene.runtime.library(), game.main().tables(), game.main().pro());

    auto shown = bitmaps.getStageBmp1(1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(bitmaps.getStageBmp1(1)->art(), shown->art()) << "every caller gets the same picture";
    // A weak pointer watches the drawing without keeping it alive, which a shared one would do.
    const std::weak_ptr<const Art> art = shown->art();

    scene.runtime.library().unloadStage("STAGE_BMP_INEMURI1");
    EXPECT_EQ(bitmaps.getStageBmp1(1)->art(), shown->art())
        << "the stage is left, but the photo is still shown";

    // This drops the last strong reference. The results of the calls inside the checks above were
    // temporaries and are already gone.
    shown.reset();
    EXPECT_TRUE(art.expired()) << "once nothing shows it, the photo and its stage's drawing go";
    // Unloading is not final: asking again makes the photo anew from the stage's folder.
    const auto again = bitmaps.getStageBmp1(1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->symbol(), "STAGE_BMP_INEMURI1");
    EXPECT_EQ(again->width(), 40);
}

TEST(BitmapUtil, CutsAndResizes)
{
    AssetScene scene("");
    Image source(101, 10, 0xff00ff00);
    // Columns 50 to 100 become transparent and columns 0 to 49 stay green.
    source.fill({50, 0, 51, 10}, 0);

    // The area starts at column 40 and reaches past the source's right edge. At half scale 101
    // columns give 50.5, cut to 50. Source columns 40 to 49 land in 0 to 4, so column 4 is green,
    // while column 5 starts at the cleared part and reads opaque black because no transparency was
    // asked for.
    const Image cut = BitmapUtil::clip(scene.graphics, source, {40, 0, 101, 10}, {.scale = 0.5});
    EXPECT_EQ(cut.rect(), (PixelRect{0, 0, 50, 5}));
    EXPECT_EQ(cut.colorAt(4, 2), 0xff00ff00);
    EXPECT_EQ(cut.colorAt(5, 2), 0xff000000);

    EXPECT_EQ(BitmapUtil::resize(scene.graphics, Image(640, 1120), 0.85, 0.85).rect(),
              (PixelRect{0, 0, 544, 952}));
    // 0.85 of a pixel must still give one pixel, not an empty image.
    EXPECT_EQ(BitmapUtil::resize(scene.graphics, Image(1, 1), 0.85, 0.85).width(), 1);

    Clip& square = scene.place("t.square");
    // The clip is moved well away from the origin to show that the area is measured in its own
    // coordinates, not the stage's.
    square.setPosition({300, 300});
    const Image drawn =
        BitmapUtil::clipToBitmapData(scene.runtime, square, {0, 0, 20, 20}, {.transparent = true});
    EXPECT_EQ(drawn.colorAt(5, 5), 0xffff0000);
    EXPECT_EQ(drawn.colorAt(15, 15), 0u);
}

TEST(BitmapUtil, RecoloursAndKeepsAlpha)
{
    const auto pixel = [](Argb color) { return Image(1, 1, color); };
    // Red is 51 * 155 / 255, exactly 31, yet 30 is expected, so this line pins the rounding as
    // well as the formula.
    EXPECT_EQ(BitmapUtil::multiply(pixel(0xff33ff80), 0x9bff00), pixel(0xff1eff00));
    // Screen is 255 - (255 - a) * (255 - b) / 255. For red that is 255 - 127 * 127 / 255 = 191.7,
    // cut to 191 or 0xbf.
    EXPECT_EQ(BitmapUtil::screen(pixel(0xff804020), 0x80ff00), pixel(0xffbfff20));
    EXPECT_EQ(BitmapUtil::monochrome(pixel(0xff0a141f)), pixel(0xff141414));
    EXPECT_EQ(BitmapUtil::silhouette(pixel(0x80123456), 0xff00ff), pixel(0x80ff00ff));
    // A fully transparent pixel stays 0 and does not pick up the colour under a zero alpha.
    EXPECT_EQ(BitmapUtil::silhouette(pixel(0), 0xffffff), pixel(0));
}

TEST(BitmapUtil, EncodesTheFormatsItKnows)
{
    CairoGraphics graphics;
    const Image image(2, 2, 0xff336699);
    // Only the opening characters are compared, which settles the format but not the pixels. The
    // format name is taken in capitals here and in small letters below.
    EXPECT_TRUE(BitmapUtil::makeBase64(graphics, image, "PNG").starts_with("iVBORw0KGgo"));
    EXPECT_TRUE(BitmapUtil::makeBase64(graphics, image, "jpg").starts_with("/9j/"));
    EXPECT_THROW(BitmapUtil::makeBase64(graphics, image, "gif"), std::invalid_argument);
}

} // namespace
} // namespace sorabi
