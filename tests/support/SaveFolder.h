#pragma once

#include "host/DesktopFiles.h"
#include "host/DesktopSystem.h"
#include "host/TemporaryFolder.h"
#include "save/SaveStores.h"

#include <memory>

namespace sorabi::test {

/// Real save files in a temporary folder, and a store over them that can be restarted.
class SaveFolder : public SaveErrorDisplay {
    /// Real files on a volume whose free space a test may dictate.
    struct MeteredFiles : DesktopFiles {
        using DesktopFiles::DesktopFiles;
        Path homeDirectory() const override { return storageDirectory(); }
        std::uint64_t freeSpace(const Path& directory) const override
        {
            return freeBytes.value_or(DesktopFiles::freeSpace(directory));
        }

        std::optional<std::uint64_t> freeBytes;
    };

    TemporaryFolder folder_;

public:
    /// Ends the running store, if any, and opens a new one as the next start of the game would.
    MySqlLite& restart(const std::vector<std::string>& copyTables = {}, const std::string& cardFolder = {})
    {
        quit();
        errors.clear();
        return stores.emplace(files, *system, *this, progressKey).getLocal("sorabi", copyTables, cardFolder);
    }

    void quit() { stores.reset(); }
    void show(SaveError error) override { errors.push_back(std::move(error)); }

    /// The text on the error panel; empty while there is none.
    std::string panelText() const { return errors.empty() ? "" : errors.back().message; }

    const std::filesystem::path root = folder_.path();
    const std::filesystem::path save = root / "sorabiDB.db";
    const std::filesystem::path backup = root / "sorabiDB_BACKUP.db";
    const std::filesystem::path master = root / "sorabiDB_Master.db";

    MeteredFiles files{root, root};
    /// As the game's own, when a test sets it.
    std::string progressKey;
    std::unique_ptr<System> system = std::make_unique<DesktopSystem>();
    std::vector<SaveError> errors;
    std::optional<SaveStores> stores;
};

/// How often an endurance test goes round: `quick`, or the number in SORABI_ENDURANCE.
inline int enduranceRounds(int quick)
{
    const char* rounds = std::getenv("SORABI_ENDURANCE");
    return rounds ? std::atoi(rounds) : quick;
}

} // namespace sorabi::test
