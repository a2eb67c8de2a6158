#pragma once

#include "runtime/Clip.h"

namespace sorabi {

/// One of the settings' sliders, with the switch that turns it on and off. Volumes run from 1 to 100.
class VolumeSlider {
public:
    VolumeSlider(Clip& bar, Clip& toggle);

    Clip& knob() const { return knob_; }
    /// The volume that a pointer at this place on screen asks for.
    int volumeAt(Point screen) const;
    void showVolume(int volume);
    /// While off, the slider is grey and its knob takes no presses.
    void showSwitch(bool on);
    void showHeld(bool held);

private:
    Clip& bar_;
    Clip& toggle_;
    Clip& knob_;
};

} // namespace sorabi
