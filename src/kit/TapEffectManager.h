#pragma once

#include "runtime/Clip.h"

#include <functional>

namespace sorabi {

class Runtime;

/// One ripple of the pool. It takes no taps.
class EffectMC : public Clip {
public:
    explicit EffectMC(Library& library);

    bool isDisp() const { return visible(); }
    void startAnim(Point position);
    void stopAnim();
    /// Ends the ripple on its last frame.
    void playLoop();
};

/// A ripple wherever the player clicks, on every screen. The game leaves it off: the play screen has its own.
class TapEffectManager {
public:
    static constexpr int TAP_EFFECT_MAX = 30;

    /// The ripples live in `root`. None starts while `checkEffectDispCondition` says no, as
    /// `Main::isScreenUncovered` does under the curtain or an advertisement.
    TapEffectManager(Runtime& runtime, DisplayObject& root, std::function<bool()> checkEffectDispCondition,
                     bool enable = true);
    ~TapEffectManager();

    void effectEnable();
    void effectDisable();
    bool isEffectEnabled() const { return frames_.active(); }
    void effectAllStop();

private:
    void playLoop();

    Runtime& runtime_;
    DisplayObject& root_;
    std::function<bool()> checkEffectDispCondition_;
    std::vector<std::shared_ptr<EffectMC>> effects_;
    std::optional<Point> tapPos_;
    Subscription frames_;
    Subscription clicks_;
};

} // namespace sorabi
