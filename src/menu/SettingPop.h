#pragma once

#include "menu/MenuPopUp.h"
#include "menu/VolumeSlider.h"

namespace sorabi {

/// Music, effects, and which stickers a result lists. Every change takes effect and is saved at once.
class SettingPop : public MenuPopUp {
public:
    explicit SettingPop(Main& application);

    /// Shows the settings as they are stored now.
    void _init() override;
    void _open() override;
    void play_loop() override;

private:
    enum Button { close = 1, musicKnob, effectsKnob, musicSwitch, effectsSwitch, stickerSwitch };

    void listenToKnob(const VolumeSlider& slider, Button code);
    void onButton(int code) override;
    void toggleMusic();
    void toggleEffects();
    void saveSwitches();
    void showSwitches();
    void dragKnob();

    VolumeSlider music_;
    VolumeSlider effects_;
    VolumeSlider* dragged_ = nullptr;
    /// Where the pointer was lifted since a knob was last pressed.
    std::optional<Point> releasedAt_;
    Subscription anyRelease_;
};

} // namespace sorabi
