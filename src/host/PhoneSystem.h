#pragma once

#include "host/DesktopSystem.h"

namespace sorabi {

/// A desktop that poses as a phone with the given screen, so that the game's iOS and Android branches run.
/// On iOS the screen's shape picks the model: an iPad, a phone with a home button, or one with a notch; the
/// two pixel sizes of the phones with a dynamic island give such a model.
class PhoneSystem : public DesktopSystem {
public:
    enum class Kind { ios, android };

    PhoneSystem(Kind kind, const Settings& settings) : DesktopSystem(settings), kind_(kind) {}

    std::string operatingSystem() const override;
    std::string manufacturer() const override;
    ScreenFacts screen() const override;

private:
    Kind kind_;
};

} // namespace sorabi
