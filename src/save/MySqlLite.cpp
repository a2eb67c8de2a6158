/*
 * Loads a table into memory and flushes later edits against a copy of what was loaded.
 */
#include "save/MySqlLite.h"

namespace sorabi {

MySqlLite::MySqlLite(OneSQL& database, std::string_view appPrefix) : oneSQL_(database), table_(appPrefix)
{
    oneSQL_.execute(table_.createSql());
    oneSQL_.selectAction(table_.loadSql());
    while (auto row = oneSQL_.fetchRow())
        SaveTable::decodeRow(std::move(*row), dataLast_);
    // The two start equal, so they differ only by later edits.
    data = dataLast_;
}

bool MySqlLite::flush()
{
    return !torikomiSaikidou && oneSQL_.flush(table_, data, dataLast_);
}

} // namespace sorabi
