#pragma once

#include "save/SaveEncoding.h"
#include "save/SqlConnection.h"

#include <optional>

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

    /// A row as it is to be written: its text and type, or nothing when it is to go.
    struct Row {
        std::string key;
        std::optional<SaveEncoding::Encoded> value;
    };
    using Rows = std::vector<Row>;

    /// The rows of the values that differ from `dataLast`, which is brought up to date with them. A key set
    /// to none is deleted every time, since the table may have it again.
    static Rows changesIn(SaveData& data, SaveData& dataLast);
    /// In one transaction, which a failure rolls back.
    void write(SqlConnection& connection, const Rows& rows) const;

private:
    void writeRow(SqlConnection& connection, const Row& row) const;

    std::string name_;
};

} // namespace sorabi
