/*
 * Turns the settings popup's switches and knobs into sound settings that are heard at once and
 * stored in the progress model. Presses only record a code, and onButton acts on it. A switch is
 * finished there, whereas a knob sets dragged_, and play_loop then calls dragKnob each frame until
 * a release has been seen. The release arrives through a listener on the root and is kept in
 * releasedAt_, which both ends the drag and gives its final position.
 */
#include "menu/SettingPop.h"

#include "app/Main.h"
#include "kit/MyClickManager.h"
#include "progress/Pro.h"
#include "runtime/Runtime.h"
#include "sound/SoundMaster.h"

namespace sorabi {

namespace {

// These values are also frame numbers: showSwitches passes the sticker setting straight to
// gotoAndStop.
constexpr int switchOn = 1;
constexpr int switchOff = 2;

/// True when the switch is now on.
bool toggle(int& setting)
{
    setting = setting == switchOn ? switchOff : switchOn;
    return setting == switchOn;
}

} // namespace

SettingPop::SettingPop(Main& application)
    : MenuPopUp(application, "SettingPop"), music_(clip("_in.BGM_bar"), clip("_in.BGM_chack")),
      effects_(clip("_in.SE_bar"), clip("_in.SE_chack"))
{
    addButton("_in._closeBtn", close);
    const auto addSwitch = [this](std::string_view path, Button code) {
        main.myClickManager().addEventListener(child(path), [this, code](const auto&) { btnFlg = code; });
    };
    addSwitch("_in.BGM_chack", musicSwitch);
    addSwitch("_in.SE_chack", effectsSwitch);
    addSwitch("_in.sticker_chack", stickerSwitch);
    listenToKnob(music_, musicKnob);
    listenToKnob(effects_, effectsKnob);
}

void SettingPop::listenToKnob(const VolumeSlider& slider, Button code)
{
    main.myClickManager().addEventListenerDown(slider.knob(), [this, code](const auto&) {
        btnFlg = code;
        // The last drag's release must be forgotten first, or dragKnob would take the new drag for
        // one already over.
        releasedAt_.reset();
        // The root hears of every release, also one outside the window or before the popup is fully open.
        anyRelease_ =
            main.runtime().root().on(PointerEvent::Type::release, [this](const PointerEvent& event) {
                releasedAt_ = event.screen;
                // One release is enough for a press; the next press subscribes again.
                anyRelease_.cancel();
            });
    });
}

void SettingPop::_init()
{
    music_.showVolume(main.pro().isMasterVol);
    effects_.showVolume(main.pro().isSEVol);
    showSwitches();
}

void SettingPop::_open()
{
    MenuPopUp::_open();
    main.playSE("SE_BUTTON");
}

void SettingPop::play_loop()
{
    MenuPopUp::play_loop();
    // A knob let go before the popup is fully open keeps its release point, so the first drag step
    // still moves it there and saves.
    if (stat == STAT_OPENED && dragged_)
        dragKnob();
}

void SettingPop::onButton(int code)
{
    switch (static_cast<Button>(code)) {
    case close:
        _close();
        break;
    case musicKnob:
        dragged_ = &music_;
        break;
    case effectsKnob:
        dragged_ = &effects_;
        break;
    case musicSwitch:
        toggleMusic();
        break;
    case effectsSwitch:
        toggleEffects();
        break;
    case stickerSwitch:
        toggle(main.pro().isStickerFlg);
        saveSwitches();
        break;
    }
}

void SettingPop::toggleMusic()
{
    if (toggle(main.pro().isBGMFlg))
        main.soundMaster().volOnBGM();
    else
        main.soundMaster().volOffBGM();
    saveSwitches();
}

void SettingPop::toggleEffects()
{
    if (toggle(main.pro().isSEFlg))
        main.soundMaster().volOnSE();
    else
        main.soundMaster().volOffSE();
    saveSwitches();
}

void SettingPop::saveSwitches()
{
    main.playSE("SE_BUTTON");
    showSwitches();
    main.pro().soundSave();
}

void SettingPop::showSwitches()
{
    const Pro& pro = main.pro();
    music_.showSwitch(pro.isBGMFlg == switchOn);
    effects_.showSwitch(pro.isSEFlg == switchOn);
    clip("_in.sticker_chack").gotoAndStop(pro.isStickerFlg);
}

// The sound follows the knob; the value is saved when the knob is let go.
void SettingPop::dragKnob()
{
    Pro& pro = main.pro();
    const bool held = !releasedAt_;
    // On the last step the point of release counts, not where the pointer has gone since.
    const int volume = dragged_->volumeAt(releasedAt_.value_or(main.runtime().pointer()));
    dragged_->showVolume(volume);
    dragged_->showHeld(held);
    child("_in.atari_zentai").setVisible(held);

    // Music volume goes into the model on every step, because StageVolSet takes no argument.
    // Effects get it directly as a fraction, 70 becoming 0.7, and the model only on release.
    if (dragged_ == &music_) {
        pro.isMasterVol = volume;
        pro.StageVolSet();
    } else {
        main.soundMaster().setSeVol(volume / 100.0);
        if (!held)
            pro.isSEVol = volume;
    }
    // Saving waits for the release, so a drag is stored once and not every frame.
    if (!held) {
        pro.soundSave();
        dragged_ = nullptr;
    }
}

} // namespace sorabi
