#pragma once

#include <chrono>

namespace sorabi::bench {

/// From here on, every sync of an SQLite file takes this much longer, as on a phone whose flash is slow or
/// busy. Files written by other means are not slowed.
void slowDownSaveSyncs(std::chrono::milliseconds extra);

} // namespace sorabi::bench
