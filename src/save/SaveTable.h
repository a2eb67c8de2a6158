#pragma once

#include "save/SqlConnection.h"

namespace sorabi {

/// A store's table of key, value and type rows: its SQL, and the difference flush. Failures are thrown as
/// `SqlError`.
class SaveTable {
public:
    explicit SaveTable(std::string_view appPrefix);

    std::string createSql() const;
    std::string loadSql() const;

    /// False when the database has no such table. Throws when something else goes by its name.
    bool existsIn(SqlConnection& connection) const;
    SaveData load(SqlConnection& connection) const;
    /// Adds a row of loadSql()'s result to the values.
    static void decodeRow(SqlRow row, SaveData& into);

    /// Writes the values that differ from `dataLast` in one transaction, and once that is committed brings
    /// `dataLast` up to date. True when there was anything to write.
    bool writeChanges(SqlConnection& connection, SaveData& data, SaveData& dataLast) const;

private:
    void writeRow(SqlConnection& connection, const std::string& key, const SaveValue& value) const;

    std::string name_;
};

} // namespace sorabi
