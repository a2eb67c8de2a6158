/*
 * Works the settings popup as opened from the stage select: sliders are dragged, switches tapped,
 * and the result is read from the stored volume, the sound engine and the popup's own frames. The
 * popup is still opening when a test body begins, so most of them wait for it first.
 */
#include "menu/MenuFixture.h"
#include "sound/SoundMaster.h"

#include <gmock/gmock.h>

namespace sorabi {
namespace {

struct SettingsPopup : MenuFixture, testing::Test {
    // Taps the button without waiting for the popup, which lets a test act while it is still
    // opening.
    SettingsPopup()
    {
        clearUpTo(1);
        startFromTitle();
        run("tap scene._headerMC._soundBtn");
    }

    void dragKnob(const std::string& bar, double toX)
    {
        pressOn("SettingPop._in." + bar + ".button");
        // The ticks on both sides of the move let the knob take hold and follow before the finger
        // lifts.
        steps({"tick 2", fmt::format("move {} 400", toX), "tick 2", "up", "tick 2"});
    }
};

TEST_F(SettingsPopup, SurviveARestartAndTheTitleAppliesTheMusicSlider)
{
    run("until popup SettingPop");
    // The knobs stop 60 pixels apart and end at 31 and 51, so three pixels make one step of
    // volume.
    dragKnob("BGM_bar", 260);
    dragKnob("SE_bar", 320);
    steps({"tap SettingPop._in.sticker_chack", "tap SettingPop._in.SE_chack",
           "expect not tappable SettingPop._in.SE_bar.button"});
    const int music = pro().isMasterVol;
    EXPECT_EQ(music, 31);
    main().soundMaster().setBgmVol(1); // the title must not rely on what the engine remembers

    steps({"restart", "until scene TitleScene"});
    EXPECT_NEAR(main().soundMaster().bgmVol(), music / 100.0, 0.011);
    // The volume of the sounds is kept although their switch was turned off.
    EXPECT_NEAR(main().soundMaster().seVol(), 0.51, 0.011);
    startFromTitle();
    steps({"tap scene._headerMC._soundBtn", "until popup SettingPop",
           "expect frame SettingPop._in.BGM_chack 1", "expect frame SettingPop._in.SE_chack 2",
           "expect frame SettingPop._in.sticker_chack 2"});
}

TEST_F(SettingsPopup, AReleaseOutsideTheWindowEndsTheDrag)
{
    run("until popup SettingPop");
    dragKnob("BGM_bar", -9000);
    // After the release this move must not pull the knob along. The volume stays at 1, the least
    // that the far left gives.
    steps({"move 600 400", "tick 2", "expect not shown SettingPop._in.atari_zentai"});
    EXPECT_EQ(pro().isMasterVol, 1);
}

TEST_F(SettingsPopup, AKnobTappedWhileThePopupOpensDoesNotStickToThePointer)
{
    steps(
        {"tick 10", "tap SettingPop._in.BGM_bar.button", "until popup SettingPop", "move 100 400", "tick 2"});
    // The early tap neither moved the slider nor left it following the pointer to 100 on the
    // screen.
    EXPECT_EQ(pro().isMasterVol, 100);
    run("expect tappable SettingPop._in._closeBtn");
}

} // namespace
} // namespace sorabi
