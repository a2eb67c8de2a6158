/*
 * Converts between a volume and a knob position on the bar, in both directions, and draws the
 * result. It stores no volume; the caller keeps it and passes it to showVolume().
 */
#include "menu/VolumeSlider.h"

#include "kit/McUtil.h"

namespace sorabi {

namespace {
constexpr int barMin = -120;
constexpr int barMax = 120;
constexpr int minVolume = 1;
constexpr int middleVolume = 51;
constexpr int maxVolume = 100;
constexpr double unitsPerStep = 2.5;
constexpr double heldScale = 0.9;
} // namespace

VolumeSlider::VolumeSlider(Clip& bar, Clip& toggle) : bar_(bar), toggle_(toggle), knob_(bar.clip("button")) {}

// The bar's middle, 0, gives 51 and x = 50 gives 71. The ends are cases of their own: -119 gives 3
// and 119 gives 98, so without them 1 and 100 could not be reached.
int VolumeSlider::volumeAt(Point screen) const
{
    const double x = std::trunc(bar_.globalToLocal(screen).x);
    if (x <= barMin)
        return minVolume;
    if (x >= barMax)
        return maxVolume;
    return static_cast<int>(middleVolume + x / unitsPerStep);
}

void VolumeSlider::showVolume(int volume)
{
    const double x = std::trunc((volume - middleVolume) * unitsPerStep);
    knob_.setX(x);

    DisplayObject& fill = bar_.child("barMask");
    const double length = x - bar_.child("cap").x();
    const double thickness = bar_.height();
    // The crop is relative to the mask, which sits at the knob, so it reaches back by length to
    // the cap.
    fill.setX(x);
    fill.setCrop(Rect{-length, -thickness / 2, length, thickness});
}

void VolumeSlider::showSwitch(bool on)
{
    for (Clip* part : {&bar_, &toggle_, &knob_})
        part->gotoAndStop(on ? 1 : 2);
    if (on)
        McUtil::enableTap(knob_);
    else
        McUtil::disableTap(knob_);
}

void VolumeSlider::showHeld(bool held)
{
    knob_.setScale(held ? heldScale : 1);
}

} // namespace sorabi
