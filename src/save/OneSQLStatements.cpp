// What runs on the connections: the flush, single statements and the row builders.
#include "save/OneSQL.h"

#include "save/SaveMessages.h"

#include <fmt/format.h>

#include <algorithm>

namespace sorabi {
namespace {

/// What stands for the value in the statement; a plain value joins the parameters, as text.
std::string_view placeholder(const std::variant<SaveValue, OneSQL::Expression>& value, SqlParams& params)
{
    // An expression goes into the statement as it stands and adds no parameter, so the question
    // marks and the parameters stay equal in number. Columns of 5 and getNow() give "?" and the
    // datetime call, with the one parameter "5".
    if (const auto* expression = std::get_if<OneSQL::Expression>(&value))
        return expression->sql();
    params.emplace_back(std::get<SaveValue>(value).toText());
    return "?";
}

} // namespace

bool OneSQL::flush(const SaveTable& table, SaveData& data, SaveData& dataLast)
{
    // Asked before the comparison: a failure shown here sets the stop, and the next test then
    // leaves before `dataLast` is moved on.
    checkWriter();
    if (!isWritable())
        return false;
    // Once the writer has failed, nothing is compared with `dataLast` again.
    if (auto rows = SaveTable::changesIn(data, dataLast); !rows.empty())
        writer_->commit(table, std::move(rows));
    // True means handed over, or nothing to write. The rows may still be on their way to the disk;
    // wait() is what waits for them.
    return true;
}

bool OneSQL::execute(std::string_view sql, const SqlParams& param)
{
    return execute_in(onWriter(sql, param, false), sql, param);
}

bool OneSQL::selectAction(std::string_view sql, const SqlParams& param)
{
    // An empty Statement stands for a connection that is not open. execute_in() then gives false
    // without a panel.
    return execute_in(conn_ ? Statement{[&] { return conn_->run(sql, param); }} : Statement{}, sql, param);
}

bool OneSQL::selectActionMaster(std::string_view sql, const SqlParams& param)
{
    return execute_in(connMaster_ ? Statement{[&] { return connMaster_->run(sql, param); }} : Statement{},
                      sql, param);
}

// Looks for an earlier failure of the writer first, so that execute_in() finds the stop already
// set and runs nothing more.
OneSQL::Statement OneSQL::onWriter(std::string_view sql, const SqlParams& param, bool writes)
{
    checkWriter();
    if (!writer_)
        return {};
    // The parameters are held by reference and the SQL as a view, so the result has to run before
    // the caller's arguments end. It must not be stored.
    return [this, sql, &param, writes] { return writer_->run(sql, param, writes); };
}

bool OneSQL::execute_in(const Statement& statement, std::string_view sql, const SqlParams& param)
{
    // The old rows go before any test, so after a refused or failed statement the length is 0 and
    // fetchRow() gives nothing, not rows of an earlier query.
    result_.clear();
    fetched_ = 0;
    if (stopped_ || !statement)
        return false;
    try {
        result_ = statement();
        return true;
    } catch (const SqlError& error) {
        stop(error, sql, param);
        return false;
    }
}

void OneSQL::stop(const SqlError& error, std::string_view sql, const SqlParams& param)
{
    // The writer may report again what has already stopped everything.
    if (stopped_)
        return;
    // A failed write is reported with the free space, other failures with SQLite's own words.
    // Neither error has a button.
    if (error.isFailedWrite())
        stop({SaveMessages::failedWrite(getSpaceSIze())});
    else
        stop({SaveMessages::failedStatement(error, isDebug() ? SaveMessages::describe(sql, param) : "")});
}

int OneSQL::getResultLength() const
{
    // Counts the rows already fetched too, since fetchRow() empties them but leaves them in place.
    return static_cast<int>(result_.size());
}

std::optional<SqlRow> OneSQL::fetchRow()
{
    if (fetched_ >= result_.size())
        return std::nullopt;
    // The row is moved out, so each can be had once. The position goes back to 0 with the next
    // statement.
    return std::move(result_[fetched_++]);
}

bool OneSQL::insertAction(std::string_view table, const Columns& data)
{
    std::vector<std::string_view> names;
    std::vector<std::string_view> values;
    SqlParams params;
    // Names and values are filled in one pass and pair up by position. At least one column is
    // needed, as SQLite does not accept an empty list of names.
    for (const auto& [name, value] : data) {
        names.push_back(name);
        values.push_back(placeholder(value, params));
    }
    return writeRows(fmt::format("INSERT INTO {}  (  {} )  VALUES (  {} )  ", table, fmt::join(names, ",  "),
                                 fmt::join(values, ",  ")),
                     params);
}

bool OneSQL::updateAction(std::string_view table, const Columns& data, std::string_view where,
                          const SqlParams& whereParam)
{
    std::vector<std::string> assignments;
    SqlParams params;
    for (const auto& [name, value] : data)
        assignments.push_back(fmt::format(" {} = {}", name, placeholder(value, params)));
    // Parameters are bound in order and SET stands before WHERE, so those of the condition come
    // last. Setting value to "5" where "key = ?" with "a" binds "5", then "a".
    params.insert(params.end(), whereParam.begin(), whereParam.end());
    return writeRows(fmt::format("UPDATE {} SET {} WHERE {}", table, fmt::join(assignments, ","), where),
                     params);
}

bool OneSQL::deleteAction(std::string_view table, std::string_view where, const SqlParams& whereParam)
{
    // The condition must not be empty, since "where" is written in any case; "1" would match every
    // row.
    return writeRows(fmt::format("DELETE FROM {} where {}", table, where), whereParam);
}

/// A single statement is a transaction of its own.
bool OneSQL::writeRows(std::string_view sql, const SqlParams& param)
{
    return execute_in(onWriter(sql, param, true), sql, param);
}

void OneSQL::copyTablesFromMaster(const std::vector<std::string>& tables)
{
    // Tables first. The indices that SQLite makes by itself have no SQL and come with their table.
    selectActionMaster("SELECT type, tbl_name, sql FROM sqlite_master "
                       "WHERE type IN ('table', 'index') AND sql IS NOT NULL ORDER BY type DESC");
    // Works on a copy because each execute() below clears `result_`. If the query failed, the copy
    // is empty and nothing is done.
    for (SqlRow& row : std::vector<SqlRow>{result_}) {
        // For an index, tbl_name is the table it belongs to, so naming a table brings its indices
        // along.
        if (std::ranges::count(tables, row["tbl_name"].toText()) == 0)
            continue;
        std::string sql = row["sql"].toText();
        const std::string_view keyword = row["type"] == "table" ? "TABLE" : "INDEX";
        // The first match is the statement's own keyword, as only CREATE or CREATE UNIQUE precedes
        // it. "CREATE TABLE a" becomes "CREATE TABLE IF NOT EXISTS a", which lets the copy run on
        // a save that already has the table.
        if (const auto at = sql.find(keyword); at != sql.npos)
            sql.insert(at + keyword.size(), " IF NOT EXISTS");
        execute(sql);
    }
}

} // namespace sorabi
