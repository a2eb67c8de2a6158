#pragma once

#include "save/MySqlLite.h"

namespace sorabi {

/// The stores of one run, one for each prefix, over the database that they share.
class SaveStores {
public:
    /// The game's display is a `SaveErrorPanel`. A save that lacks the progress key, or has it unset, is
    /// taken to have lost its progress when its backup has it; without a key, a save without rows has.
    SaveStores(Files& files, const System& system, SaveErrorDisplay& display, std::string progressKey = {})
        : files_(files), system_(system), display_(display), progressKey_(std::move(progressKey))
    {
    }

    /// The prefix's store, loaded on the first call. The very first call also opens the database, and its
    /// arguments name the files.
    MySqlLite& getLocal(const std::string& appPrefix, const std::vector<std::string>& copyTables = {},
                        const std::string& SD_PATH = {});
    /// The first store; null before any getLocal().
    MySqlLite* getInstance() const { return first_; }

private:
    Files& files_;
    const System& system_;
    SaveErrorDisplay& display_;
    std::string progressKey_;
    std::optional<OneSQL> database_;
    std::map<std::string, MySqlLite> stores_;
    MySqlLite* first_ = nullptr;
};

} // namespace sorabi
