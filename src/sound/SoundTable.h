#pragma once

#include <span>
#include <string_view>

namespace sorabi {

/// One named sound of the game. Several names may share a recording.
struct SoundEntry {
    std::string_view name;
    std::string_view borrows = {}; ///< The recording played, when it is not the one called `name`.
    double offsetMs = 0;           ///< Where every pass begins.
    int passes = 1;
    double factor = 1; ///< The entry's own level, multiplied by the volume of its category.

    constexpr std::string_view recording() const { return borrows.empty() ? name : borrows; }
};

std::span<const SoundEntry> effectTable();
std::span<const SoundEntry> musicTable();

} // namespace sorabi
