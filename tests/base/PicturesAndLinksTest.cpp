/*
 * Checks picture capture by reading single pixels, sharing links by the address handed to a
 * recording browser, and the debug outline of the safe area by its colour on screen.
 */
#include "base/AppState.h"
#include "base/Device.h"
#include "base/MyUtilDisplay.h"
#include "base/MyUtilLinks.h"
#include "host/DesktopSystem.h"
#include "platform/Browser.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace sorabi {
namespace {

TEST(MyUtil, CapturesAnAreaOfAClipMovedAndThenScaled)
{
    RuntimeFixture game;
    DisplayObject clip;
    auto& square = clip.add<Bitmap>(BitmapData{game.graphics, 10, 10, 0xffff0000});
    square.setPosition({100, 100});
    MyUtil::meidoChange(square, 1);

    // The area's corner is subtracted before scaling: the square starts at (100 - 90) * 2 = 20 of
    // 40 pixels, and at 10 of 20 once halved. So x 5 is background and x 15 is the square, turned
    // white by meidoChange(). Scaling first would put it at 200 - 90 = 110, outside the picture.
    const BitmapData capture = MyUtil::movieClipToBitmapData(game.runtime, clip, {90, 100, 20, 10}, 2);
    const Image half = MyUtil::createReSizeBitmapData(game.graphics, capture, 0.5).pixels();
    EXPECT_EQ(half.rect(), (PixelRect{0, 0, 20, 10}));
    EXPECT_EQ(half.colorAt(5, 5), 0xff000000);
    EXPECT_EQ(half.colorAt(15, 5), 0xffffffff);
}

TEST(MyUtil, EscapesAMessageBeforeItGoesIntoAnAddress)
{
    struct : Browser {
        bool open(const std::string& url) override { return !(opened = url).empty(); }
        std::string opened;
    } browser;
    const AppState app{.settings = {.domain = "api.example"}};
    // The signs @*_+-./ stay as they are. The & has to be escaped, or it would end in_msg and
    // begin another field.
    MyUtil::Links{app, browser}._fb("a@*_+-./ ~&あ");
    EXPECT_EQ(browser.opened,
              "https://api.example/api_v1/fb.php?app_id=254&fb_ins=1&in_msg=a@*_+-./%20%7E%26%E3%81%82");
}

TEST(DisplayInfo, KeepsOneDebugOutlineUntilItIsReset)
{
    RuntimeFixture game;
    DesktopSystem system;
    Device device{system};
    device.display().setup(640, 1120);
    device.display().DEBUG_drawSafeArea(game.runtime);
    device.display().DEBUG_drawSafeArea(game.runtime);
    game.runtime.draw();
    // One half-transparent layer gives about 128; a second on top would go well beyond the
    // tolerance of 2.
    EXPECT_NEAR(game.runtime.screen().colorAt(635, 500) & 0xff, 128, 2);
    device.display().DEBUG_reset();
    EXPECT_TRUE(game.runtime.root().children().empty());
}

} // namespace
} // namespace sorabi
