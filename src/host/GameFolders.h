#pragma once

#include <filesystem>

namespace sorabi {

/// Where the game's own files are.
struct GameFolders {
    /// The drawings, timelines and clip scripts.
    std::filesystem::path assets;
    /// The rendered recordings.
    std::filesystem::path sounds;
    /// The master database and the "textfile" folder.
    std::filesystem::path install;

    /// The folders of the build tree, for the game, the tools and the tests that run from it.
    static GameFolders built();
    /// Those of an installed game, found from the place of its program (prefix/bin beside
    /// prefix/share/sorabi), and the build tree's when there are none.
    static GameFolders forProgram(const std::filesystem::path& program);
    /// forProgram() of the running program.
    static GameFolders forThisProgram();
};

} // namespace sorabi
