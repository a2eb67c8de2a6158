/*
 * Repeats three long walks through the menus and the play screen on four phone and tablet setups.
 * A tap in a script reaches its button only if the screen shows it, so the walks find bars and
 * popups that are out of reach on some shape. Progress is set before the walk starts, and each
 * popup is closed again so that the next tap is not covered.
 */
#include "menu/MenuFixture.h"

#include <gmock/gmock.h>

namespace sorabi {
namespace {

struct Screen {
    const char* name;
    int width;
    int height;
    OutsideWorld::Phone phone;
};

// A tall phone with a notch and a tablet, each as both systems. The menus and the play screen move their bars
// towards the screen's edges there, and a tap is only taken where the screen shows it.
const Screen screens[] = {
    {"TallIos", 1170, 2532, OutsideWorld::Phone::ios},
    {"TallAndroid", 1170, 2532, OutsideWorld::Phone::android},
    {"TabletIos", 1536, 2048, OutsideWorld::Phone::ios},
    {"TabletAndroid", 1536, 2048, OutsideWorld::Phone::android},
};

// GoogleTest finds this by its name and argument type, and uses it to print the parameter. Without
// it, the screen would appear as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

playtest::SessionOptions optionsFor(const Screen& screen)
{
    // Options not named here keep their defaults.
    return {.width = screen.width, .height = screen.height, .phone = screen.phone};
}

struct PhoneMenus : MenuFixture, testing::TestWithParam<Screen> {
    // GetParam can be used although the TestWithParam base is built after MenuFixture: it is
    // static, and the parameter is set before the fixture is made.
    PhoneMenus() : MenuFixture(optionsFor(GetParam())) {}
};

TEST_P(PhoneMenus, PromptsAtTheSelectScreenCanBeAnswered)
{
    clearUpTo(31);
    startFromTitle();
    // No restart follows, so the hosts stay set while the prompts are answered.
    nameHosts();
    // Each prompt must be closed before the next one appears. The last step shows that nothing is
    // left covering the select screen.
    steps({"until popup CompPop", "tap CompPop._in.comp1.comp1OK", "tap CompPop._in.review._step1._maaMaaBtn",
           "tap CompPop._in.review._step3._closeBtn", "until popup KoukokuPop",
           "tap KoukokuPop._in._closeBtn", "until popup ReviewPop", "tap ReviewPop._in._step1._omoshiroBtn",
           "tap ReviewPop._in._step2._reviewBtn", "tap ReviewPop._in._step3._closeBtn", "until popup none",
           "expect tappable scene._footerMC._leftBtn"});
}

TEST_P(PhoneMenus, EveryPageOfTheSelectScreenAndTheBookIsWithinReach)
{
    clearUpTo(11);
    awardStickersUpTo(3);
    // Done before the start, so that no prompt opens over the pages that are about to be turned.
    dismissPrompts();
    startFromTitle();
    for (int pageNo = 1; pageNo <= 8; ++pageNo) {
        turnToPage(pageNo);
        run("expect tappable " + frame(pageNo, 3));
    }
    steps({"tap scene._headerMC._soundBtn", "until popup SettingPop", "tap SettingPop._in._closeBtn",
           "until popup none"});
    openBook();
    // Eight turns lead from page 1 to page 9, where the right button must disappear.
    for (int pageNo = 2; pageNo <= 9; ++pageNo)
        steps({"until tappable scene._rightBtn", "tap scene._rightBtn", "tick 30"});
    // This is sticker 8 * 16 + 1 = 129. Only the first few are held, so its popup shows the hint,
    // which has a close button of its own.
    steps({"expect not shown scene._rightBtn", "tap scene.page9._stickerMC1", "until popup StickerPop",
           "tap StickerPop._in._stickerHintPopInMC._closeBtn", "until popup none"});
    for (int pageNo = 8; pageNo >= 1; --pageNo)
        steps({"until tappable scene._leftBtn", "tap scene._leftBtn", "tick 30"});
    // Sticker 1 is held, so its popup offers sharing. Closing the share popup has to lead back to
    // the sticker and not to the book.
    steps({"tap scene.page1._stickerMC1", "until popup StickerPop", "tap StickerPop._in._shareBtn",
           "until popup SharePop", "tap SharePop._in._closeBtn", "until popup StickerPop",
           "tap StickerPop._in._stickerPopInMC._in._closeBtn", "until popup none", "tap scene._backBtn",
           "until scene SelectScene"});
}

TEST_P(PhoneMenus, ThePlayScreensBarsAndPopupsAreWithinReach)
{
    // The popups are nested: the menu opens the hints, and those open the unlocking popup. Each
    // wait after a close names the popup underneath, which checks that it comes back. Frame 2 of
    // the hint button shows that the unlocking has reached the popup that was waiting behind.
    steps({"play 1",
           "tap stage.atari_tish",
           "take 1",
           "drag 1 stage.atari_slp",
           "expect items 1",
           "tap scene.cameraBtn",
           "until popup CameraPop",
           "tap CameraPop._in._closeBtn",
           "until popup none",
           "tap scene.headerMC.soundBtn",
           "until popup SettingPop",
           "tap SettingPop._in._closeBtn",
           "until popup none",
           "tap scene.headerMC.menuBtn",
           "until popup MenuPop",
           "tap MenuPop._in.hintBtn",
           "until popup HintPop",
           "tap HintPop._in._hint1Btn",
           "until popup KaihoPop",
           "tap KaihoPop._in._adBtn",
           "until popup HintPop",
           "expect frame HintPop._in._hint1Btn 2",
           "tap HintPop._in._closeBtn",
           "until popup MenuPop",
           "tap MenuPop._in.shareBtn",
           "until popup SharePop",
           "tap SharePop._in._closeBtn",
           "until popup MenuPop",
           "tap MenuPop._in.closeBtn",
           "until popup none"});

    // The sticker popup opens over the result, and its closing must bring the result back with its
    // stage button still within reach.
    steps({"play 2", "tap stage.atari_sensei", "until tappable ResultPop._dialogMC.resultMC._retryBtn",
           "tap ResultPop._dialogMC.resultMC._stickerWakuMC", "until popup StickerPop",
           "tap StickerPop._in._stickerPopInMC._in._closeBtn", "until popup ResultPop",
           "tap ResultPop._dialogMC.resultMC._stageBtn", "until scene SelectScene"});
}

// The name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, PhoneMenus, testing::ValuesIn(screens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sorabi
