#pragma once

#include "playtest/Session.h"
#include "playtest/Words.h"
#include "sheet/ContactSheet.h"

#include <limits>

namespace sorabi {

struct WalkthroughSheetOptions {
    std::filesystem::path script;
    playtest::SessionOptions session;
    /// In ticks.
    int every = 24;
    long from = 0;
    long to = std::numeric_limits<long>::max();
    /// Pixels to the unit.
    double scale = 0.3;
    bool zones = false;
};

/// Plays the walkthrough and adds the screen at regular ticks, leaving out the curtain, and at the end. When
/// a step fails, the sheet holds all up to there and the failure is the result.
std::optional<playtest::Failure> drawWalkthrough(ContactSheet& sheet, const WalkthroughSheetOptions& options);

} // namespace sorabi
