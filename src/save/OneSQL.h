#pragma once

#include "base/SaveValue.h"
#include "platform/Files.h"
#include "save/SaveErrorDisplay.h"
#include "save/SaveTable.h"
#include "save/SaveWriter.h"

#include <optional>

namespace sorabi {

class System;

/// The owner of the save files and their connections. It recovers a save that will not open, keeps the
/// backup, and turns every failure into the error panel, after which it does nothing until a restart.
///
/// Files are only ever replaced whole, and only by a database that has been read through, so that a kill or
/// a full disk at any moment leaves a good save and a good backup. A save without progress never replaces a
/// backup with some, and a damaged file that is given up is set aside under a name that says so.
///
/// Flushes and backup copies go to a `SaveWriter` and reach the disk while the game goes on, in the order in
/// which they were asked for. Everything else here stays on the game's thread.
class OneSQL {
public:
    struct Options {
        std::string appPrefix;
        /// Tables whose definitions are copied from the master database into the save.
        std::vector<std::string> copyTables = {};
        /// On Android: the folder of the external storage that holds the save.
        std::string SD_PATH = {};
        /// A key that every save with progress in it holds, set. Without one, any row is progress.
        std::string progressKey = {};
    };

    /// SQL that a row builder writes out instead of binding. Only getNow() and getTime() make one.
    class Expression {
    public:
        std::string_view sql() const { return sql_; }

    private:
        friend OneSQL;
        explicit Expression(std::string_view sql) : sql_(sql) {}
        std::string_view sql_;
    };
    using Columns = std::vector<std::pair<std::string, std::variant<SaveValue, Expression>>>;

    static constexpr std::uint64_t requiredFreeBytes = 50'000'000;

    /// Runs the start-up checks and opens the connections.
    OneSQL(Files& files, const System& system, SaveErrorDisplay& display, Options options);
    OneSQL(const OneSQL&) = delete;
    OneSQL& operator=(const OneSQL&) = delete;

    /// Opens each connection that is not open.
    void _open();
    void _close();
    /// An error panel is up; this is final for the run.
    bool isStopped() const { return stopped_; }
    bool isWritable() const { return !stopped_ && writer_.has_value(); }

    /// Hands the writer what differs between `data` and `dataLast`, to be written to the table in one
    /// transaction, and brings `dataLast` up to date with it. False when nothing can be written any more.
    bool flush(const SaveTable& table, SaveData& data, SaveData& dataLast);
    /// Returns once all that the writer was handed is on the disk, or has failed.
    void wait();
    /// Shows the panel when what the writer was handed has failed. Every frame, and every operation here,
    /// asks.
    void checkWriter();

    /// Has the save copied over the backup, after what was flushed before, if a row was written since the
    /// last copy. A failure is silent, and the next call tries again.
    void backupEXE();
    /// Copies in any case, and waits for it. True when the backup now equals the save.
    bool forceBackup();

    /// The stored keys of a file from elsewhere, which is opened as untrusted and left untouched. None unless
    /// it is a sound database that holds our table.
    std::optional<SaveData> readForeign(const Files::Path& file) const;
    /// Closes the connections and puts the file in the save's place, all or nothing. A file that is no sound
    /// save is refused. After a failure the old save is as it was and _open() goes on with it.
    bool replaceSave(const Files::Path& file);

    /// One statement, with its "?" bound in order, on the write, read or master connection. A failure shows
    /// the panel and gives false.
    bool execute(std::string_view sql, const SqlParams& param = {});
    bool selectAction(std::string_view sql, const SqlParams& param = {});
    bool selectActionMaster(std::string_view sql, const SqlParams& param = {});
    int getResultLength() const;
    /// The next row of the last statement's result.
    std::optional<SqlRow> fetchRow();

    /// Row builders. The table, the column names and the condition are the caller's SQL; values are bound.
    bool insertAction(std::string_view table, const Columns& data);
    bool updateAction(std::string_view table, const Columns& data, std::string_view where,
                      const SqlParams& whereParam = {});
    bool deleteAction(std::string_view table, std::string_view where, const SqlParams& whereParam = {});
    static Expression getNow() { return Expression{"datetime('now', 'localtime')"}; }
    static Expression getTime() { return Expression{"strftime('%s', 'now')"}; }

    /// Adds the failed statement to the panel's text.
    static constexpr bool isDebug() { return false; }

    Files& files() const { return files_; }
    const Files::Path& getUserDB_PATH() const { return dbFile_; }
    const Files::Path& getbackupDB_PATH() const { return dbFileBackup_; }
    const Files::Path& getMsterDB_PATH() const { return dbMster_; }
    /// Where the transfer keeps a download while it is checked.
    const Files::Path& getImportDB_PATH() const { return dbFileTmp_; }
    /// 0 when there is no save file.
    std::uint64_t getDBSize() const;
    std::uint64_t getSpaceSIze() const;
    /// The file's modification time as in "2024年3月5日 7時8分9秒"; "なし" for a missing file.
    std::string fileDateToString(const Files::Path& file) const;

private:
    enum class OpenError { none = 0, read = 1, write = 2, master = 3 };

    void chooseFiles(const Options& options, bool external);
    bool passesStartUpChecks(bool external);
    OpenError openConnections();
    SqlConnection openSave(SqlConnection::Mode mode, bool isNew) const;
    SqlConnection openMaster() const;
    bool holdsRows(const Files::Path& file) const;
    bool holdsProgress(const std::optional<SaveData>& data) const;
    bool removeJournals(const Files::Path& file);
    bool setAside(const Files::Path& file);
    void restoreMissingSave();
    bool restoreSave();
    bool recoverAutomatically();
    void restoreFromBackup();
    bool copyBackup() const;
    void copyTablesFromMaster(const std::vector<std::string>& tables);

    /// One statement's rows, or nothing when its connection is not open.
    using Statement = std::function<std::vector<SqlRow>()>;
    bool execute_in(const Statement& statement, std::string_view sql, const SqlParams& param);
    Statement onWriter(std::string_view sql, const SqlParams& param, bool writes);
    bool writeRows(std::string_view sql, const SqlParams& param);
    void stop(SaveError error);
    void stop(const SqlError& error, std::string_view sql = {}, const SqlParams& param = {});

    Files& files_;
    const System& system_;
    SaveErrorDisplay& display_;
    SaveTable table_;
    std::string progressKey_;
    bool isWindows_;

    Files::Path dbFile_;
    Files::Path dbFileBackup_;
    Files::Path dbFileTmp_;
    Files::Path dbMster_;

    std::optional<SqlConnection> conn_;
    std::optional<SqlConnection> connMaster_;
    /// It holds the write connection. Declared after all that its backup copy reads, so that it ends first.
    std::optional<SaveWriter> writer_;

    bool stopped_ = false;
    bool recoveryTried_ = false;
    bool restoreTried_ = false;
    /// While no writer holds the mark.
    bool backupPending_ = false;

    std::vector<SqlRow> result_;
    std::size_t fetched_ = 0;
};

} // namespace sorabi
