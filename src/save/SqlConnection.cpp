/*
 * Opens one SQLite connection with tight limits, runs single statements on it and converts values
 * between SQLite and SaveValue. run() prepares, binds, steps and gathers the rows, and the
 * constructor and verify() go through it too. Failed result codes pass through check(), which
 * throws the connection's extended code and message as SqlError; rollBack() ignores its result
 * instead.
 */
#include "save/SqlConnection.h"

#include "base/Url.h"

#include <sqlite3.h>

#include <cmath>

namespace sorabi {
namespace {

constexpr int busyTimeoutMs = 500;
// 16,777,216 bytes, for a single text, blob or row.
constexpr int longestValue = 16 << 20;

// Lets a unique_ptr release the statement on every way out of run(), a throw included.
struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

int bind(sqlite3_stmt* statement, int index, const SaveValue& value)
{
    if (value.isNone())
        return sqlite3_bind_null(statement, index);
    if (value.isNumber()) {
        const double number = value.toNumber();
        // 3.0 is stored as the integer 3, and 2.5 as a double. Up to 2 to the power 53 a double
        // holds each whole number exactly, and the bound also keeps infinity away from the cast.
        const bool whole = number == std::trunc(number) && std::abs(number) <= 0x1p53;
        return whole ? sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(number))
                     : sqlite3_bind_double(statement, index, number);
    }
    const std::string text = value.toText();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because the text dies on
    // return.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

SaveValue columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        // Integers come back as doubles too, so those beyond 2 to the power 53 may be rounded.
        return sqlite3_column_double(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The byte count is asked for after the text, so that it measures the text form.
        return std::string_view{text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
    }
}

SqlRow currentRow(sqlite3_stmt* statement)
{
    SqlRow row;
    // Columns of the same name share one entry, and the last one stays.
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row[sqlite3_column_name(statement, column)] = columnValue(statement, column);
    return row;
}

} // namespace

std::string_view SqlError::summary() const
{
    return sqlite3_errstr(code_);
}

bool SqlError::isFailedWrite() const
{
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff gives 10, SQLITE_IOERR.
    switch (code_ & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN: // The journal could not be made.
        return true;
    case SQLITE_IOERR:
        // Of the I/O errors, these two concern reading; the rest count as failed writes.
        return code_ != SQLITE_IOERR_READ && code_ != SQLITE_IOERR_SHORT_READ;
    default:
        return false;
    }
}

SqlConnection::SqlConnection(const std::filesystem::path& file, Mode mode)
{
    // The path is encoded because a '?' or '#' in it would otherwise end the file name within the
    // URI.
    const std::string uri =
        "file:" + Url::percentEncode(file.string()) + (mode == Mode::inspect ? "?immutable=1" : "");
    const int access =
        mode == Mode::readWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &database, access | SQLITE_OPEN_URI, nullptr);
    // Owned before the check, since SQLite can return a handle even when opening fails; check()
    // reads the error from it, and it must still be closed.
    database_.reset(database);
    check(result);

    sqlite3_busy_timeout(database, busyTimeoutMs);
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, longestValue);
    sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    for (const int feature :
         {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW})
        sqlite3_db_config(database, feature, 0, nullptr);
    run("PRAGMA cell_size_check = ON");
}

void SqlConnection::Close::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

void SqlConnection::check(int result) const
{
    if (result != SQLITE_OK)
        throw SqlError(sqlite3_extended_errcode(database_.get()), sqlite3_errmsg(database_.get()));
}

std::vector<SqlRow> SqlConnection::run(std::string_view sql, const SqlParams& params)
{
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, Finalize> statement{prepared};
    // Empty text or a lone comment prepares without error but gives a null statement.
    if (!statement)
        throw SqlError(SQLITE_MISUSE, "the text holds no statement");

    int index = 0;
    // SQLite numbers parameters from 1. One value too many throws, while a parameter without a
    // value stays null.
    for (const SaveValue& param : params)
        check(bind(prepared, ++index, param));

    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(currentRow(prepared));
    // SQLITE_DONE is the normal end but differs from SQLITE_OK, so it must not reach check().
    if (result != SQLITE_DONE)
        check(result);
    return rows;
}

int SqlConnection::changes() const
{
    return sqlite3_changes(database_.get());
}

bool SqlConnection::inTransaction() const
{
    // SQLite turns autocommit off while an explicit transaction is open.
    return sqlite3_get_autocommit(database_.get()) == 0;
}

void SqlConnection::rollBack()
{
    // Should this fail too, the journal stays behind and the next opening finishes the job.
    if (inTransaction())
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlConnection::verify()
{
    // The argument 1 stops the check at the first problem, whose description becomes the error's
    // text.
    const std::string verdict = run("PRAGMA integrity_check(1)").at(0)["integrity_check"].toText();
    if (verdict != "ok")
        throw SqlError(SQLITE_CORRUPT, verdict);
}

} // namespace sorabi
