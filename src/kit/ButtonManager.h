#pragma once

#include "kit/MyClickManager.h"

#include <optional>
#include <string>

namespace sorabi {

class Clock;
class SoundMaster;

/// Turns clips into buttons: a press shrinks one, and the release restores it, calls its function and clicks.
/// A press within 100 ms of the last one, or of the registration, is ignored.
///
/// Each button gets an invisible hit area of its own size, centred on its origin, as its topmost child. So
/// switch a button off with `McUtil::disableTap`, children included.
class ButtonManager {
public:
    static constexpr const char* defaultSound = "SE_BUTTON";

    ButtonManager(const Clock& clock, MyClickManager& clicks, SoundMaster& sounds)
        : clock_(clock), clicks_(clicks), sounds_(sounds)
    {
    }

    /// `scale` is the button's size while pressed. `key` is what `MyClickManager::getKey` says of the event.
    void addEventListenerDownUp(DisplayObject& button, MyClickManager::Handler function, double scale = 1,
                                int key = 0);
    /// Call it after the registration. The empty name plays nothing.
    void changeSoundEfect(const DisplayObject& button, std::string sound = defaultSound);
    /// How long the last press lasted, in milliseconds: 0 while it lasts, none before the first.
    std::optional<double> getTimeSa(const DisplayObject& button) const;
    /// Every button at or below the target stops reacting, and so does every other tap handler there.
    void removeEventListenerAll(const DisplayObject& target) { clicks_.removeEventListenerAll(target); }

private:
    class HitArea;

    static HitArea* hitAreaOf(const DisplayObject& button);
    void onDown(HitArea& area) const;
    void onUp(HitArea& area, const MyClickManager::Handler& function, const PointerEvent& event) const;

    const Clock& clock_;
    MyClickManager& clicks_;
    SoundMaster& sounds_;
};

} // namespace sorabi
