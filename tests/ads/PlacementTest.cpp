/*
 * Checks where advertisements appear, in stage units and in device pixels, and which of them may
 * be visible together. Tests lay a transparent slot on the stage, ask the manager for a placement,
 * step time and compare bounds. The later ones follow the overlay that borrows the rectangle, the
 * idle timer, the mode without advertisements and the banner's layouts.
 */
#include "ads/AdFixture.h"
#include "ads/DevicePixels.h"
#include "base/Device.h"

namespace sorabi::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int second = AdFixture::second;
const std::string banner = "Max_AdLayer.Max_320x50";
const std::string rectangle = "Max_AdLayer.Max_300x250";
const std::string overlay = "game.InterAdMC";

// The bitmap is fully transparent and serves only for its bounds. The game's root owns it, so the
// reference holds as long as the fixture keeps that child.
DisplayObject& addSlot(AdFixture& game, const Rect& area)
{
    auto& slot = game.root.add<Bitmap>(BitmapData{game.graphics, int(area.width), int(area.height), 0});
    slot.setPosition({area.x, area.y});
    return slot;
}

// The default tolerance leaves room for rounding to whole pixels: in a window 400 wide one pixel
// is already 1.6 stage units.
void expectNear(const Rect& actual, const Rect& expected, double tolerance = 3)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

TEST(Placements, TheRectangleSitsInItsSlotAtAnyWindowSizeEvenIfAskedForBeforeTheSdkRan)
{
    const Rect slot{80, 200, 480, 400};
    for (const auto& [width, height] : {std::pair{640, 1120}, {400, 700}, {1920, 1080}}) {
        AdFixture game{Phone::none, nullptr, {.width = width, .height = height}};
        // Asked for before the SDK runs, so the request has to be remembered and carried out once
        // the rectangle is ready.
        game.ads->showRectan(&addSlot(game, slot));
        game.startSdk();
        ASSERT_TRUE(game.shows(rectangle));
        expectNear(game.boundsOf(rectangle), slot);
    }
}

TEST(Placements, PhonesAreToldTheRectanglesCentreInDevicePixels)
{
    // The slot's centre, 320 by 560, is the middle of the stage and so of the window: 540 by 960
    // is half of 1080 by 1920. The second phone lands one pixel short of half its height, 1266.
    const struct {
        Phone phone;
        DesktopSystem::Settings size;
        const char* arguments;
    } cases[] = {{Phone::android, {1080, 1920}, "0.9375, 540, 960)"},
                 {Phone::ios, {1170, 2532}, "0.9375, 585, 1265)"}};
    for (const auto& each : cases) {
        AdFixture game{each.phone, nullptr, each.size};
        game.ads->showRectan(&addSlot(game, {20, 310, 600, 500}));
        game.startSdk();
        EXPECT_THAT(game.calls("UpdateMRecPosition"), ElementsAre(HasSubstr(each.arguments)));
    }
}

TEST(Placements, WebAreasConvertToDevicePixels)
{
    using enum PhoneSystem::Kind;
    // In the third case 1280 pixels for 640 units give a scale of 2, so 80 becomes 160 and 300
    // becomes 600. In the last the display is 200 units wider than the stage, 100 on each side, so
    // x is 80 plus 100, doubled to 360.
    const struct {
        PhoneSystem::Kind kind;
        AdScreen screen;
        Size display;
        Rect pixels;
    } cases[] = {
        {ios, {.window = {1170, 2532}}, {640, 1270}, {146.25, 790.578125, 877.5, 731.25}},
        {ios, {.window = {828, 1792}, .dpi = 326}, {640, 1270}, {103.5, 560.59375, 621, 517.5}},
        {ios, {.window = {1280, 2240}}, {640, 1120}, {160, 600, 960, 800}},
        {android, {.window = {1080, 2274}, .resolution = {1080, 2400}}, {640, 1270}, {135, 698.25, 810, 675}},
        {android, {.window = {1680, 2240}}, {840, 1120}, {360, 600, 960, 800}},
    };
    for (const auto& each : cases) {
        PhoneSystem system{each.kind, {}};
        // This is pure arithmetic with no window involved, hence the much tighter tolerance.
        expectNear(DevicePixels::webArea({80, 300, 480, 400}, Device{system}, each.screen, each.display),
                   each.pixels, 1e-6);
    }
}

TEST(Placements, TheOverlayBorrowsTheRectangleAndGivesEverythingBack)
{
    AdFixture game;
    game.startSdk();
    const Rect slot{140, 100, 360, 300};
    game.ads->showRectan(&addSlot(game, slot));
    game.run(10 * second);

    ASSERT_TRUE(game.ads->showInterAdMC(InterAdType::CHUDAN));
    // Asked for while the overlay is up, the footer must wait; it appears only after the close
    // button below.
    game.ads->showFooter();
    game.deactivate();
    EXPECT_FALSE(game.shows(rectangle));
    // Coming back from the pause reveals the advertisements again, but must neither end the
    // overlay's silence nor let the waiting banner out.
    game.activate();
    EXPECT_TRUE(game.muted);
    EXPECT_FALSE(game.shows(banner));
    expectNear(game.boundsOf(rectangle), game.boundsOf(overlay + ".ad_dummy"));
    // Opening the overlay leaves the count of seconds since the last one at 10; closing it sets
    // the count to 0.
    EXPECT_EQ(game.ads->getLastInterSec(), 10);

    game.press(overlay + ".close_btn");
    EXPECT_FALSE(game.shows(overlay));
    EXPECT_FALSE(game.muted);
    expectNear(game.boundsOf(banner), {0, 1020, 640, 100});
    expectNear(game.boundsOf(rectangle), slot);
    EXPECT_EQ(game.ads->getLastInterSec(), 0);

    // Closing everything while the overlay holds the rectangle must forget all three, so that the
    // unhide that follows finds nothing to bring back.
    game.ads->showInterAdMC();
    game.ads->closeAllAdsAndJisha();
    game.ads->unHideAllAds();
    EXPECT_FALSE(game.shows(overlay) || game.shows(banner) || game.shows(rectangle));
}

TEST(Placements, TheIdleOverlayComesAfterAMinuteWithoutInputAndWithARectangleReady)
{
    AdFixture game;
    addSlot(game, {0, 0, 640, 1120});
    game.ads->setHouchiOn(true);
    // These 90 seconds lead to nothing because no rectangle is ready before the SDK runs.
    game.run(90 * second);
    game.startSdk();
    game.run(59 * second);
    // The tap starts the minute afresh: 59 seconds later the overlay is still away, and one more
    // second brings it.
    game.tap({320, 560});
    game.run(59 * second);
    EXPECT_FALSE(game.shows(overlay));
    game.run(second);
    EXPECT_TRUE(game.shows(overlay));
    EXPECT_EQ(game.runtime.root().clip(overlay).currentFrame(), 2);
}

TEST(Placements, NoAdsModeIsSavedAndLeavesOnlyRewardedVideos)
{
    AdFixture game;
    game.startSdk();
    game.ads->showFooter();
    game.ads->enableNoAdsMode();
    game.ads->showFooter();
    game.ads->showRectan();
    game.ads->setHouchiOn(true);
    // A second longer than the idle minute, so the idle overlay would have had its chance.
    game.run(61 * second);
    EXPECT_FALSE(game.ads->showInterAdMC());
    EXPECT_FALSE(game.shows(overlay) || game.shows(banner) || game.shows(rectangle));
    EXPECT_TRUE(game.ads->isReadyRewardedAd());

    // The manager goes first, because it works on the store that restart replaces. The flag is
    // then read from the restarted save.
    game.ads.reset();
    EXPECT_TRUE(game.save.restart().get("System.NoAds").toBool());
}

TEST(Placements, TheBannerMovesToTheTopAndChangesItsLayoutWhenTapped)
{
    AdFixture game;
    game.startSdk();
    game.ads->showHeader();
    // The banner is 320 by 50 enlarged 1.4 times and centred, with 96 units left at each side.
    expectNear(game.boundsOf(banner + ".banner"), {96, 0, 448, 70});
    game.press(banner + ".banner");
    game.run(100 * second);
    // The other layout sits 30 lower, which puts the 70 high banner at the bottom of its strip of
    // 100.
    expectNear(game.boundsOf(banner + ".banner"), {96, 30, 448, 70});
}

} // namespace
} // namespace sorabi::test
