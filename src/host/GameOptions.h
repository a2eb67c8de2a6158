#pragma once

#include "base/AppState.h"

#include <filesystem>

namespace CLI {
class App;
}

namespace sorabi {

/// What the command line or a settings file says about the game.
struct GameOptions {
    Settings settings;
    /// Where the save lives.
    std::filesystem::path dataDir;
    /// Trusted in place of the system's certificate authorities, for a server of one's own.
    std::filesystem::path caFile;
};

/// Adds the game's flags to a program, along with `--settings FILE`, which reads the same names from a file,
/// and
/// `--version`. A flag wins over the file.
void addGameOptions(CLI::App& program, GameOptions& options,
                    const std::filesystem::path& defaultSettingsFile = {});

/// "sorabi/settings.ini" in the user's configuration folder; empty for a user without one.
std::filesystem::path userSettingsFile();

} // namespace sorabi
