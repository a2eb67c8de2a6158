/*
 * Overrides what the desktop reports about its system and screen with the facts of a phone picked
 * from the screen's shape.
 */
#include "host/PhoneSystem.h"

#include <cmath>

namespace sorabi {
namespace {

struct Model {
    const char* description;
    /// The insets of the safe area, as shares of the screen's width.
    double topInset = 0;
    double bottomInset = 0;
};

// The order of the checks matters: 1620x2160 is squatter than 3:2 and gives the iPad, 750x1334 is
// below 2:1 and gives the phone without insets, and only taller screens reach the exact widths.
Model modelFor(PhoneSystem::Kind kind, const ScreenFacts& screen)
{
    const bool tall = screen.height >= 2 * screen.width;
    if (kind == PhoneSystem::Kind::android)
        return {.description = "Linux 5.10", .topInset = tall ? 0.07 : 0};
    if (2 * screen.height < 3 * screen.width)
        return {.description = "iPadOS 17.5 iPad12,1"};
    if (!tall)
        return {.description = "iPhone OS 17.5 iPhone14,6"};
    if (screen.width == 1179 || screen.width == 1290)
        return {.description = "iPhone OS 17.5 iPhone15,2", .topInset = 0.15, .bottomInset = 0.087};
    return {.description = "iPhone OS 17.5 iPhone14,7", .topInset = 0.12, .bottomInset = 0.087};
}

} // namespace

std::string PhoneSystem::operatingSystem() const
{
    return modelFor(kind_, DesktopSystem::screen()).description;
}

std::string PhoneSystem::manufacturer() const
{
    return kind_ == Kind::ios ? "Sorabi iOS" : "Sorabi Android";
}

ScreenFacts PhoneSystem::screen() const
{
    ScreenFacts facts = DesktopSystem::screen();
    const Model model = modelFor(kind_, facts);
    const auto pixels = [&](double share) { return static_cast<int>(std::lround(share * facts.width)); };
    facts.safeTop = pixels(model.topInset);
    // Both insets are shares of the width, not the height: at 1179 pixels the top takes 177 and
    // the bottom 103, so the safe height shrinks by 280.
    facts.safeHeight -= facts.safeTop + pixels(model.bottomInset);
    return facts;
}

} // namespace sorabi
