#include "host/GameFolders.h"

#include "host/DesktopFiles.h"

namespace sorabi {

namespace fs = std::filesystem;

GameFolders GameFolders::built()
{
    return {.assets = SORABI_ASSET_DIR,
            .sounds = SORABI_SOUND_DIR,
            .install = DesktopFiles::builtInstallDirectory()};
}

GameFolders GameFolders::forProgram(const fs::path& program)
{
    const fs::path data = (program.parent_path() / SORABI_DATA_FROM_PROGRAM).lexically_normal();
    // The build tree has a share/sorabi of its own, beside the tests, but without the assets.
    std::error_code error;
    if (!fs::is_directory(data / "assets", error))
        return built();
    return {.assets = data / "assets", .sounds = data / "sounds", .install = data};
}

GameFolders GameFolders::forThisProgram()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? built() : forProgram(program);
}

} // namespace sorabi
