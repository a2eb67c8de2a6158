#pragma once

#include "playtest/Session.h"

namespace sorabi::playtest {

/// Adds `--size`, `--device`, `--seed`, `--stand-in` and the game's own flags to a program.
void addSessionFlags(CLI::App& program, SessionOptions& options);

} // namespace sorabi::playtest
