#pragma once

#include "playtest/Console.h"

#include <functional>
#include <string>

namespace sorabi::playtest {

/// What the game has sounded and sent since the player last acted.
struct Echoes {
    nlohmann::json sounds = nlohmann::json::array();
    nlohmann::json calls = nlohmann::json::array();
};

struct Verdict {
    bool holds;
    nlohmann::json seen; ///< What was looked at, for the message when the condition does not hold.
};

/// The argument of `until` and `expect`; docs/playtest.md lists them.
using Condition = std::function<Verdict()>;

Condition parseCondition(Words& words, Console& console, const Echoes& echoes);

} // namespace sorabi::playtest
