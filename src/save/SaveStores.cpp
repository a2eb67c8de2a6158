/*
 * Hands out one store for each prefix, all over a single database that the first call opens with
 * its own arguments; later calls' tables and path go unused.
 */
#include "save/SaveStores.h"

namespace sorabi {

MySqlLite& SaveStores::getLocal(const std::string& appPrefix, const std::vector<std::string>& copyTables,
                                const std::string& SD_PATH)
{
    if (!database_)
        database_.emplace(files_, system_, display_,
                          OneSQL::Options{appPrefix, copyTables, SD_PATH, progressKey_});
    // A map's elements do not move when others are added, so `first_` and the references given out
    // stay valid.
    MySqlLite& store = stores_.try_emplace(appPrefix, *database_, appPrefix).first->second;
    if (!first_)
        first_ = &store;
    return store;
}

} // namespace sorabi
