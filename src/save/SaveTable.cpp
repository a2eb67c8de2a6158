/*
 * Holds the SQL for a store's table and the way from values to rows and back. changesIn() compares
 * two sets of values without a connection and gives encoded rows that hold all that write() needs,
 * so the writing can happen later. load() goes the other way, one decodeRow() for each row.
 */
#include "save/SaveTable.h"

#include "save/SaveEncoding.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>

namespace sorabi {

// "main" gives the table etc_data_main. An empty prefix passes the check as well.
SaveTable::SaveTable(std::string_view appPrefix) : name_(fmt::format("etc_data_{}", appPrefix))
{
    // The name goes into SQL as it is.
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (!std::ranges::all_of(name_, isWordCharacter))
        throw std::invalid_argument("A save prefix consists of letters, digits and underscores");
}

std::string SaveTable::createSql() const
{
    return fmt::format("CREATE TABLE IF NOT EXISTS {} "
                       "(key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))",
                       name_);
}

std::string SaveTable::loadSql() const
{
    return "select * from " + name_;
}

bool SaveTable::existsIn(SqlConnection& connection) const
{
    auto kinds = connection.run("SELECT type FROM pragma_table_list(?)", {name_});
    if (kinds.empty())
        return false;
    std::vector<std::string> columns;
    for (SqlRow& column : connection.run("SELECT name, hidden FROM pragma_table_xinfo(?)", {name_}))
        columns.push_back(column["hidden"].toBool() ? "" : column["name"].toText());
    if (kinds[0]["type"] != "table" || columns != std::vector<std::string>{"key", "value", "type"})
        throw SqlError(SQLITE_CORRUPT, name_ + " is not a save table");
    return true;
}

SaveData SaveTable::load(SqlConnection& connection) const
{
    SaveData data;
    for (SqlRow& row : connection.run(loadSql()))
        decodeRow(std::move(row), data);
    return data;
}

void SaveTable::decodeRow(SqlRow row, SaveData& into)
{
    into[row["key"].toText()] = SaveEncoding::decode(row["type"].toText(), row["value"].toText());
}

SaveTable::Rows SaveTable::changesIn(SaveData& data, SaveData& dataLast)
{
    Rows rows;
    // Goes through `data` alone, so a key that is merely missing there gives no row. To delete
    // one, it has to be set to none.
    for (auto& [key, value] : data) {
        // Comes before the comparison, so that what is compared is what would be encoded.
        SaveEncoding::normalise(value);
        const auto last = dataLast.find(key);
        // A plain scalar is loaded as a text, so a number set by the game may meet its own text
        // here; hence the loose comparison.
        if (!value.isNone() && last != dataLast.end() && value.looselyEquals(last->second))
            continue;
        rows.push_back({key, value.isNone() ? std::nullopt : std::optional{SaveEncoding::encode(value)}});
        // `dataLast` moves on before anything is written. If the write then fails, it is ahead of
        // the table.
        dataLast[key] = value;
    }
    return rows;
}

void SaveTable::write(SqlConnection& connection, const Rows& rows) const
{
    try {
        connection.run("BEGIN");
        for (const Row& row : rows)
            writeRow(connection, row);
        connection.run("COMMIT");
    } catch (const SqlError&) {
        connection.rollBack();
        // Thrown on after the rollback, so that the caller learns that none of the rows were
        // stored.
        throw;
    }
}

void SaveTable::writeRow(SqlConnection& connection, const Row& row) const
{
    if (!row.value) {
        // Deleting a key that the table does not have is no failure, so it may be asked for
        // repeatedly.
        connection.run(fmt::format("DELETE FROM {} WHERE key = :key", name_), {row.key});
        return;
    }
    // The table knows better than our copy whether the row is there.
    const auto& [type, text] = *row.value;
    // The parameters follow the order in which the names first appear, so the key comes last here
    // and first in the INSERT.
    connection.run(fmt::format("UPDATE {} SET value = :value, type = :type WHERE key = :key", name_),
                   {text, type, row.key});
    // An UPDATE counts the rows it matched, even with equal values, so 0 means that the key is not
    // there. The count has to be read before another statement runs.
    if (connection.changes() == 0)
        connection.run(fmt::format("INSERT INTO {} (key,value,type) VALUES (:key,:value,:type)", name_),
                       {row.key, text, type});
}

} // namespace sorabi
