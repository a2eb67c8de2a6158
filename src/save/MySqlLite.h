#pragma once

#include "base/BaseSharedObject.h"
#include "save/OneSQL.h"

namespace sorabi {

/// The save store over one table of the save database.
class MySqlLite : public BaseSharedObject {
public:
    /// Creates the table if need be and loads it. When the database is stopped the store starts empty and
    /// lives in memory only.
    MySqlLite(OneSQL& database, std::string_view appPrefix);

    /// Hands the changes to the database's writer. False while an imported save waits for a restart, and
    /// while the database is closed or stopped; a write that fails later shows the panel.
    bool flush() override;
    void waitUntilWritten() override { oneSQL_.wait(); }
    void backupEXE() override { oneSQL_.backupEXE(); }

    void _open() { oneSQL_._open(); }
    void _close() { oneSQL_._close(); }

    /// The files, the SQL helpers and what the transfer needs.
    OneSQL& database() const { return oneSQL_; }

private:
    OneSQL& oneSQL_;
    SaveTable table_;
    SaveData dataLast_; ///< What the table holds once the writer is done.
};

} // namespace sorabi
