// The files: start-up checks, opening, recovery and backup. Statements are in OneSQLStatements.cpp.
#include "save/OneSQL.h"

#include "base/Str.h"
#include "platform/System.h"
#include "save/SaveMessages.h"

#include <sqlite3.h>

#include <utility>

namespace sorabi {

using Mode = SqlConnection::Mode;

OneSQL::OneSQL(Files& files, const System& system, SaveErrorDisplay& display, Options options)
    : files_(files), system_(system), display_(display), table_(options.appPrefix),
      isWindows_(system.operatingSystem().find("Windows") != std::string::npos)
{
    const bool external =
        !options.SD_PATH.empty() && system.manufacturer().find("Android") != std::string::npos;
    chooseFiles(options, external);
    if (!passesStartUpChecks(external))
        return;
    _open();
    if (!stopped_ && !files_.exists(dbFileBackup_))
        forceBackup();
    if (!options.copyTables.empty())
        copyTablesFromMaster(options.copyTables);
}

void OneSQL::chooseFiles(const Options& options, bool external)
{
    const Files::Path saveFolder = external ? Files::Path{options.SD_PATH} : files_.storageDirectory();
    const Files::Path backupFolder = external ? files_.homeDirectory() : files_.storageDirectory();
    dbFile_ = saveFolder / (options.appPrefix + "DB.db");
    dbFileTmp_ = saveFolder / (options.appPrefix + "DB.dbtmp");
    dbFileBackup_ = backupFolder / (options.appPrefix + "DB_BACKUP.db");
    dbMster_ = files_.installDirectory() / (options.appPrefix + "DB_Master.db");
}

bool OneSQL::passesStartUpChecks(bool external)
{
    if (external && !files_.exists(dbFile_) && files_.exists(dbFileBackup_))
        stop({SaveMessages::missingOnCard(fileDateToString(dbFileBackup_)), SaveMessages::copyToCardButton,
              [this] { restoreFromBackup(); }});
    else if (const auto freeBytes = getSpaceSIze(); freeBytes < requiredFreeBytes)
        stop({SaveMessages::tooLittleSpace(freeBytes)});
    else if (!isWindows_ && !files_.exists(dbMster_))
        stop({SaveMessages::masterMissing});
    return !stopped_;
}

void OneSQL::_open()
{
    if (stopped_)
        return;
    OpenError error = openConnections();
    if ((error == OpenError::read || error == OpenError::write) && recoverAutomatically())
        error = openConnections();

    const int code = static_cast<int>(error);
    if (error == OpenError::master)
        stop({SaveMessages::masterUnreadable(code)});
    else if (error != OpenError::none)
        stop({SaveMessages::saveUnreadable(code, fileDateToString(dbFileBackup_)),
              SaveMessages::useBackupButton, [this] { restoreFromBackup(); }});
}

void OneSQL::_close()
{
    conn_.reset();
    connIns_.reset();
    connMaster_.reset();
}

/// Tries all three and answers with the last failure.
OneSQL::OpenError OneSQL::openConnections()
{
    // Nothing of ours was ever written to a save that is not there yet.
    const bool isNew = !files_.exists(dbFile_);
    OpenError error = OpenError::none;
    const auto attempt = [&](std::optional<SqlConnection>& connection, OpenError onFailure, auto open) {
        try {
            if (!connection)
                connection = open();
        } catch (const SqlError&) {
            error = onFailure;
        }
    };
    attempt(connIns_, OpenError::write, [&] { return openSave(Mode::readWrite, isNew); });
    attempt(conn_, OpenError::read, [&] { return openSave(Mode::readOnly, isNew); });
    attempt(connMaster_, OpenError::master, [&] { return openMaster(); });
    return error;
}

SqlConnection OneSQL::openSave(Mode mode, bool isNew) const
{
    // The first read through a writable connection also rolls back the journal that a kill left behind.
    SqlConnection connection{dbFile_, mode};
    connection.verify();
    // An emptied file is a valid database; only the backup shows that something has been lost.
    if (!table_.existsIn(connection) && !isNew && holdsProgress(dbFileBackup_))
        throw SqlError(SQLITE_CORRUPT, "the save table is gone");
    // The backup copies one file, so no commit may linger in a write-ahead log beside it.
    if (mode == Mode::readWrite)
        connection.run("PRAGMA journal_mode = DELETE");
    return connection;
}

SqlConnection OneSQL::openMaster() const
{
    SqlConnection connection{dbMster_, isWindows_ ? Mode::readWrite : Mode::readOnly};
    connection.verify();
    return connection;
}

std::optional<SaveData> OneSQL::readForeign(const Files::Path& file) const
{
    try {
        SqlConnection connection{file, Mode::inspect};
        connection.verify();
        if (table_.existsIn(connection))
            return table_.load(connection);
    } catch (const SqlError&) {
        // Which way it is damaged makes no difference to the callers.
    }
    return std::nullopt;
}

bool OneSQL::holdsProgress(const Files::Path& file) const
{
    const auto data = readForeign(file);
    return data && !data->empty();
}

bool OneSQL::replaceSave(const Files::Path& file)
{
    if (!holdsProgress(file))
        return false;
    _close();
    // A journal of the old file would be played back into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (!files_.remove(Files::Path{dbFile_} += suffix))
            return false;
    }
    if (!files_.copy(file, dbFile_))
        return false;
    backupPending_ = false;
    return true;
}

/// Only when that loses nothing: a save written after the backup is the player's to give up.
bool OneSQL::recoverAutomatically()
{
    if (std::exchange(recoveryTried_, true))
        return false;
    const auto saved = files_.modified(dbFile_);
    const auto backedUp = files_.modified(dbFileBackup_);
    return saved && backedUp && *saved <= *backedUp && replaceSave(dbFileBackup_);
}

void OneSQL::restoreFromBackup()
{
    if (!std::exchange(restoreTried_, true))
        stop({replaceSave(dbFileBackup_) ? SaveMessages::restored : SaveMessages::notRestored});
}

void OneSQL::backupEXE()
{
    if (backupPending_)
        forceBackup();
}

bool OneSQL::forceBackup()
{
    if (stopped_ || !files_.exists(dbFile_) || (connIns_ && connIns_->inTransaction()))
        return false;
    try {
        // A new connection sees the file as it is now. One that has been damaged since the start must not
        // take the backup with it.
        openSave(Mode::readWrite, false);
    } catch (const SqlError&) {
        return false;
    }
    if (!files_.copy(dbFile_, dbFileBackup_))
        return false;
    backupPending_ = false;
    return true;
}

void OneSQL::stop(SaveError error)
{
    stopped_ = true;
    result_.clear();
    display_.show(std::move(error));
}

std::uint64_t OneSQL::getDBSize() const
{
    return files_.size(dbFile_).value_or(0);
}

std::uint64_t OneSQL::getSpaceSIze() const
{
    return files_.freeSpace(dbFile_.parent_path());
}

std::string OneSQL::fileDateToString(const Files::Path& file) const
{
    const auto time = files_.modified(file);
    return time ? Str::dateFormat(system_, *time, "y年M月d日 H時m分s秒") : "なし";
}

} // namespace sorabi
