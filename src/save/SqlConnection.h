#pragma once

#include "base/SaveValue.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

struct sqlite3;

namespace sorabi {

using SqlParams = std::vector<SaveValue>;
/// Column name to value: null, a number or a text.
using SqlRow = SaveData;

class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& description) : std::runtime_error(description), code_(code) {}

    /// SQLite's extended result code.
    int code() const { return code_; }
    /// The code's standard wording; what() has the particulars.
    std::string_view summary() const;
    /// Nothing could be written, possibly for lack of storage.
    bool isFailedWrite() const;

private:
    int code_;
};

/// One synchronous SQLite connection. Every failure is thrown as `SqlError`.
///
/// No file is trusted, since a save may have come from another device: its triggers and views never run.
/// Opening reads nothing, so only a query shows whether a file is a database.
class SqlConnection {
public:
    enum class Mode {
        readOnly,
        readWrite, ///< Creates a missing file.
        inspect,   ///< Reads the file alone, as it stands: no locks, and any journal beside it is ignored.
    };

    SqlConnection(const std::filesystem::path& file, Mode mode);

    /// Runs one statement. Parameters are bound in order, named ones by their first appearance.
    std::vector<SqlRow> run(std::string_view sql, const SqlParams& params = {});
    /// Rows touched by the last INSERT, UPDATE or DELETE.
    int changes() const;
    bool inTransaction() const;
    /// Abandons the open transaction, if any. Never throws.
    void rollBack();

    /// Reads the whole file through and throws if it is damaged.
    void verify();

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    void check(int result) const;

    std::unique_ptr<sqlite3, Close> database_;
};

} // namespace sorabi
