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
    if (const auto* expression = std::get_if<OneSQL::Expression>(&value))
        return expression->sql();
    params.emplace_back(std::get<SaveValue>(value).toText());
    return "?";
}

} // namespace

bool OneSQL::flush(const SaveTable& table, SaveData& data, SaveData& dataLast)
{
    if (!isWritable())
        return false;
    try {
        backupPending_ |= table.writeChanges(*connIns_, data, dataLast);
        return true;
    } catch (const SqlError& error) {
        stop(error);
        return false;
    }
}

bool OneSQL::execute(std::string_view sql, const SqlParams& param)
{
    return execute_in(connIns_, sql, param);
}

bool OneSQL::selectAction(std::string_view sql, const SqlParams& param)
{
    return execute_in(conn_, sql, param);
}

bool OneSQL::selectActionMaster(std::string_view sql, const SqlParams& param)
{
    return execute_in(connMaster_, sql, param);
}

bool OneSQL::execute_in(std::optional<SqlConnection>& connection, std::string_view sql,
                        const SqlParams& param)
{
    result_.clear();
    fetched_ = 0;
    if (stopped_ || !connection)
        return false;
    try {
        result_ = connection->run(sql, param);
        return true;
    } catch (const SqlError& error) {
        stop(error, sql, param);
        return false;
    }
}

void OneSQL::stop(const SqlError& error, std::string_view sql, const SqlParams& param)
{
    if (connIns_)
        connIns_->rollBack();
    if (error.isFailedWrite())
        stop({SaveMessages::failedWrite(getSpaceSIze())});
    else
        stop({SaveMessages::failedStatement(error, isDebug() ? SaveMessages::describe(sql, param) : "")});
}

int OneSQL::getResultLength() const
{
    return static_cast<int>(result_.size());
}

std::optional<SqlRow> OneSQL::fetchRow()
{
    if (fetched_ >= result_.size())
        return std::nullopt;
    return std::move(result_[fetched_++]);
}

bool OneSQL::insertAction(std::string_view table, const Columns& data)
{
    std::vector<std::string_view> names;
    std::vector<std::string_view> values;
    SqlParams params;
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
    params.insert(params.end(), whereParam.begin(), whereParam.end());
    return writeRows(fmt::format("UPDATE {} SET {} WHERE {}", table, fmt::join(assignments, ","), where),
                     params);
}

bool OneSQL::deleteAction(std::string_view table, std::string_view where, const SqlParams& whereParam)
{
    return writeRows(fmt::format("DELETE FROM {} where {}", table, where), whereParam);
}

/// A single statement is a transaction of its own.
bool OneSQL::writeRows(std::string_view sql, const SqlParams& param)
{
    const bool written = execute(sql, param);
    backupPending_ |= written;
    return written;
}

void OneSQL::copyTablesFromMaster(const std::vector<std::string>& tables)
{
    // Tables first. The indices that SQLite makes by itself have no SQL and come with their table.
    selectActionMaster("SELECT type, tbl_name, sql FROM sqlite_master "
                       "WHERE type IN ('table', 'index') AND sql IS NOT NULL ORDER BY type DESC");
    for (SqlRow& row : std::vector<SqlRow>{result_}) {
        if (std::ranges::count(tables, row["tbl_name"].toText()) == 0)
            continue;
        std::string sql = row["sql"].toText();
        const std::string_view keyword = row["type"] == "table" ? "TABLE" : "INDEX";
        if (const auto at = sql.find(keyword); at != sql.npos)
            sql.insert(at + keyword.size(), " IF NOT EXISTS");
        execute(sql);
    }
}

} // namespace sorabi
