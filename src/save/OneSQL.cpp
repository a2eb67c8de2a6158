// The files: start-up checks, opening, recovery and backup. Statements are in OneSQLStatements.cpp.
#include "save/OneSQL.h"

#include "base/Str.h"
#include "platform/System.h"
#include "save/SaveMessages.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace sorabi {

using Mode = SqlConnection::Mode;

namespace {

/// The files that SQLite keeps beside a database.
constexpr const char* journalSuffixes[] = {"-journal", "-wal", "-shm"};

Files::Path operator+(const Files::Path& file, std::string_view suffix)
{
    return Files::Path{file} += suffix;
}

} // namespace

OneSQL::OneSQL(Files& files, const System& system, SaveErrorDisplay& display, Options options)
    : files_(files), system_(system), display_(display), table_(options.appPrefix),
      progressKey_(std::move(options.progressKey)),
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
    restoreMissingSave();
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
    if (writer_) {
        backupPending_ = writer_->backupPending();
        checkWriter();
        writer_.reset();
    }
    conn_.reset();
    connMaster_.reset();
}

/// Tries all three and answers with the last failure.
OneSQL::OpenError OneSQL::openConnections()
{
    // Nothing of ours was ever written to a save that is not there yet.
    const bool isNew = !files_.exists(dbFile_);
    OpenError error = OpenError::none;
    const auto attempt = [&](bool isOpen, OpenError onFailure, auto open) {
        try {
            if (!isOpen)
                open();
        } catch (const SqlError&) {
            error = onFailure;
        }
    };
    attempt(writer_.has_value(), OpenError::write, [&] {
        writer_.emplace(
            openSave(Mode::readWrite, isNew), [this] { return copyBackup(); }, backupPending_);
    });
    attempt(conn_.has_value(), OpenError::read, [&] { conn_ = openSave(Mode::readOnly, isNew); });
    attempt(connMaster_.has_value(), OpenError::master, [&] { connMaster_ = openMaster(); });
    return error;
}

SqlConnection OneSQL::openSave(Mode mode, bool isNew) const
{
    // The first read through a writable connection also rolls back the journal that a kill left behind.
    SqlConnection connection{dbFile_, mode};
    connection.verify();
    // An emptied file is a valid database, and a game begun on it would soon be copied over the backup.
    // Only the backup shows that something has been lost.
    if (!isNew &&
        !holdsProgress(table_.existsIn(connection) ? std::optional{table_.load(connection)} : std::nullopt) &&
        holdsProgress(readForeign(dbFileBackup_)))
        throw SqlError(SQLITE_CORRUPT, "the save has lost its progress");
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

bool OneSQL::holdsRows(const Files::Path& file) const
{
    const auto data = readForeign(file);
    return data && !data->empty();
}

bool OneSQL::holdsProgress(const std::optional<SaveData>& data) const
{
    if (!data || progressKey_.empty())
        return data && !data->empty();
    const auto mark = data->find(progressKey_);
    return mark != data->end() && mark->second.toInt() != 0;
}

/// A journal of an old file would be played back into a new one of its name.
bool OneSQL::removeJournals(const Files::Path& file)
{
    return std::ranges::all_of(journalSuffixes,
                               [&](const char* suffix) { return files_.remove(file + suffix); });
}

bool OneSQL::replaceSave(const Files::Path& file)
{
    if (!holdsRows(file))
        return false;
    _close();
    if (!removeJournals(dbFile_) || !files_.copy(file, dbFile_))
        return false;
    backupPending_ = false;
    return true;
}

/// Out of the way, and where it can still be looked into: beside itself, under a name that says what it is,
/// and with its journal. A folder of that name is left where it is, and the next name taken.
bool OneSQL::setAside(const Files::Path& file)
{
    if (!files_.exists(file))
        return removeJournals(file);
    for (int number = 1; number <= 99; ++number) {
        const Files::Path aside = file.parent_path() / fmt::format("{}_DAMAGED{}{}", file.stem().string(),
                                                                   number > 1 ? std::to_string(number) : "",
                                                                   file.extension().string());
        if (!files_.rename(file, aside))
            continue;
        for (const char* suffix : journalSuffixes) {
            const bool moved = files_.exists(file + suffix) ? files_.rename(file + suffix, aside + suffix)
                                                            : files_.remove(aside + suffix);
            if (!moved)
                return false;
        }
        return true;
    }
    return false;
}

/// A save that is not there has nothing newer than its backup.
void OneSQL::restoreMissingSave()
{
    if (!files_.exists(dbFile_) && holdsProgress(readForeign(dbFileBackup_)) && removeJournals(dbFile_))
        files_.copy(dbFileBackup_, dbFile_);
}

/// The backup takes the damaged save's place, which is set aside. False when the backup cannot.
bool OneSQL::restoreSave()
{
    if (!holdsRows(dbFileBackup_))
        return false;
    _close();
    if (!setAside(dbFile_) || !files_.copy(dbFileBackup_, dbFile_))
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
    return saved && backedUp && *saved <= *backedUp && restoreSave();
}

void OneSQL::restoreFromBackup()
{
    if (std::exchange(restoreTried_, true))
        return;
    if (restoreSave())
        return stop({SaveMessages::restored});
    // The player has given up what came after the backup, and the backup cannot help either. Both go aside,
    // so that the next start begins a new game rather than show this again.
    if (!holdsRows(dbFileBackup_)) {
        _close();
        setAside(dbFile_);
        setAside(dbFileBackup_);
    }
    stop({SaveMessages::notRestored});
}

void OneSQL::backupEXE()
{
    checkWriter();
    if (stopped_)
        return;
    if (writer_)
        writer_->backup();
    else if (backupPending_)
        forceBackup();
}

bool OneSQL::forceBackup()
{
    checkWriter();
    if (stopped_)
        return false;
    if (!writer_) {
        const bool copied = copyBackup();
        backupPending_ &= !copied;
        return copied;
    }
    const bool copied = writer_->backupNow();
    checkWriter();
    return copied && !stopped_;
}

/// On the writer's thread while there is one, so it reads only what stays as it is from the start on.
bool OneSQL::copyBackup() const
{
    if (!files_.exists(dbFile_))
        return false;
    try {
        // A new connection sees the file as it is now. One that has been damaged since the start, or that has
        // lost its progress, must not take the backup with it.
        openSave(Mode::readWrite, false);
    } catch (const SqlError&) {
        return false;
    }
    return files_.copy(dbFile_, dbFileBackup_);
}

void OneSQL::wait()
{
    if (writer_)
        writer_->wait();
    checkWriter();
}

void OneSQL::checkWriter()
{
    if (!writer_ || stopped_)
        return;
    if (const auto failure = writer_->failure())
        stop(*failure);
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
