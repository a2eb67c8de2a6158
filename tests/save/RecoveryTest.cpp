/*
 * Damages, removes or swaps the save, its backup and the files around them, then starts a store
 * again and checks what the player is told and what is left on disk. The usual round is play,
 * which leaves a good save and backup, then overwriteSave, restart and sometimes tapButton.
 * Whether recovery is silent or asks first depends on the file times, so the helpers set those
 * explicitly. Panels are collected in errors, and the tests read them from there instead of
 * drawing them.
 */
#include "host/PhoneSystem.h"
#include "support/SaveFolder.h"

#include <gtest/gtest.h>

#include <ctime>

namespace sorabi {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Recovery : testing::Test, test::SaveFolder {
    /// What stands where a file belongs: its bytes, or a folder when there are none.
    using Contents = std::optional<std::string>;

    /// Leaves "progress" in the save and in its backup.
    void play(int progress)
    {
        // The flush has to come before the backup, which copies what has been written.
        MySqlLite& store = restart();
        store.set("progress", progress);
        store.flush();
        store.backupEXE();
        quit();
    }

    void place(const fs::path& file, const Contents& contents)
    {
        // Either side may be a folder with something in it, which a plain remove would refuse to
        // delete.
        fs::remove_all(file);
        if (contents)
            files.write(file, *contents);
        else
            fs::create_directories(file / "in the way");
    }
    // A folder and a missing file both give nullopt, so tests that must tell them apart also ask
    // whether the path exists.
    Contents contentsOf(const fs::path& file) const
    {
        return fs::is_directory(file) ? std::nullopt : files.read(file);
    }

    void overwriteSave(const Contents& contents, std::chrono::seconds afterBackup)
    {
        // The store is closed before its file is swapped. The time is set last, since writing the
        // file would change it, and the backup must exist to take the time from.
        quit();
        place(save, contents);
        fs::last_write_time(save, fs::last_write_time(backup) + afterBackup);
    }

    std::string database(std::initializer_list<const char*> statements)
    {
        const fs::path file = root / "made.db";
        files.remove(file);
        // Each statement has a connection of its own, closed at once, so the file is complete when
        // its bytes are read.
        for (const char* sql : statements)
            SqlConnection{file, SqlConnection::Mode::readWrite}.run(sql);
        return *files.read(file);
    }

    /// Files that must count neither as a save nor as a backup.
    std::map<std::string, Contents> unusableFiles()
    {
        // The save must still be good here, since half of it becomes the truncated case. Loops
        // over this map call it once, before they spoil the save.
        const std::string good = *files.read(save);
        return {
            {"a folder", std::nullopt},
            {"garbage", std::string(5000, 'x')},
            {"empty", ""},
            {"truncated", good.substr(0, good.size() / 2)},
            {"foreign", database({"CREATE TABLE other (x)"})},
            {"other columns",
             database({"CREATE TABLE etc_data_sorabi (x)", "INSERT INTO etc_data_sorabi VALUES (1)"})},
            {"a view", database({"CREATE VIEW etc_data_sorabi AS SELECT 1 AS key, 2 AS value, 3 AS type"})},
        };
    }

    // The handler is copied first because it reports its result in errors, the container that
    // holds it.
    void tapButton() { std::function{errors.front().onTap}(); }
    bool panelSays(std::string_view text) const { return panelText().find(text) != std::string::npos; }
    void bePhone(PhoneSystem::Kind kind)
    {
        system = std::make_unique<PhoneSystem>(kind, DesktopSystem::Settings{});
    }
};

TEST_F(Recovery, ADamagedSaveNoNewerThanItsBackupIsReplacedSilently)
{
    play(7);
    for (const auto& [kind, bytes] : unusableFiles()) {
        // Equal times are the border case: a save exactly as old as its backup does not count as
        // newer, so nobody is asked.
        overwriteSave(bytes, 0s);
        MySqlLite& store = restart();
        EXPECT_EQ(panelText(), "") << kind;
        EXPECT_EQ(store.get("progress"), "7") << kind;
        EXPECT_TRUE(store.flush()) << kind;
    }
}

TEST_F(Recovery, ANewerOneIsThePlayersToGiveUp)
{
    play(7);
    std::tm local{};
    ::strptime("2024-03-05 07:08:09", "%F %T", &local);
    // Lets mktime find out whether summer time applies, so that the panel's local time comes out
    // as 7:08:09.
    local.tm_isdst = -1;
    fs::last_write_time(backup, std::chrono::file_clock::from_sys(
                                    std::chrono::system_clock::from_time_t(std::mktime(&local))));
    const fs::path aside = root / "sorabiDB_DAMAGED.db";
    for (const auto& [kind, bytes] : unusableFiles()) {
        SCOPED_TRACE(kind);
        fs::remove_all(aside);
        // The save is now from 7:08:10, while the panel must name the backup's time, 7:08:09.
        overwriteSave(bytes, 1s);
        MySqlLite& store = restart();
        ASSERT_TRUE(panelSays("エラーコード：1")) << panelText();
        EXPECT_TRUE(panelSays("【2024年3月5日 7時8分9秒】")) << panelText();
        EXPECT_EQ(errors.back().buttonLabel, "バックアップデータを使う");
        // Until the player decides, nothing may touch the files: writing and backing up are
        // refused and the damaged bytes stay.
        store.set("progress", 0);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.database().forceBackup());
        EXPECT_TRUE(fs::exists(save) && contentsOf(save) == bytes);

        tapButton();
        // A second tap must do nothing. The two entries are the question and its result.
        tapButton();
        EXPECT_EQ(errors.size(), 2u);
        EXPECT_TRUE(panelSays("復旧に成功しました"));
        EXPECT_TRUE(fs::exists(aside) && contentsOf(aside) == bytes) << "what was given up is kept aside";
        // The store that asked stays closed even after the recovery; only a new start reads the 7.
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(restart().get("progress"), "7");
    }
}

TEST_F(Recovery, AnUnusableOrMissingBackupIsNeverRestoredAndOnceGivenUpMakesWayForANewGame)
{
    play(7);
    auto backups = unusableFiles();
    backups["no rows"] = database({"CREATE TABLE etc_data_sorabi (key, value, type)"});
    // Creates an entry without bytes, so place first makes a folder, which gives overwriteSave a
    // time to read. It is removed afterwards.
    backups["missing"];
    const fs::path savedAside = root / "sorabiDB_DAMAGED.db";
    const fs::path backupAside = root / "sorabiDB_BACKUP_DAMAGED.db";
    for (const auto& [kind, bytes] : backups) {
        SCOPED_TRACE(kind);
        for (const fs::path& file : {savedAside, backupAside})
            fs::remove_all(file);
        place(backup, bytes);
        // An older save would be replaced silently if the backup were usable; here the player must
        // still be asked.
        overwriteSave("damaged, but all that there is", -1s);
        if (kind == "missing")
            fs::remove_all(backup);
        for (int start = 0; start < 2; ++start) {
            restart();
            ASSERT_TRUE(panelSays("エラーコード：1")) << "it stays until the player gives the save up";
        }

        tapButton();
        EXPECT_EQ(panelText(), "バックアップデータから復旧できませんでした。");
        EXPECT_FALSE(fs::exists(save));
        EXPECT_EQ(files.read(savedAside), "damaged, but all that there is");
        EXPECT_FALSE(fs::exists(backup));
        EXPECT_EQ(fs::exists(backupAside), kind != "missing");
        EXPECT_TRUE(contentsOf(backupAside) == (kind == "missing" ? Contents{} : bytes));

        // With both files moved aside, this start finds nothing to recover and begins empty.
        MySqlLite& store = restart();
        EXPECT_EQ(panelText(), "");
        EXPECT_TRUE(store.data.empty());
        EXPECT_TRUE(store.flush());
    }
}

TEST_F(Recovery, ASaveThatHasLostItsProgressNeverReachesTheBackupAndIsRecoveredFromIt)
{
    // From here on a save that opens well still counts as lost when "ini" is missing or 0.
    progressKey = "ini";
    const auto playOn = [&] {
        MySqlLite& store = restart();
        store.data = {{"ini", 1}, {"progress", 7}};
        store.flush();
        store.backupEXE();
        quit();
    };
    const std::pair<const char*, const char*> losses[] = {
        {"no rows", "DELETE FROM etc_data_sorabi"},
        {"no progress key", "DELETE FROM etc_data_sorabi WHERE key = 'ini'"},
        {"progress key at 0", "UPDATE etc_data_sorabi SET value = '0' WHERE key = 'ini'"},
        {"no table", "DROP TABLE etc_data_sorabi"},
        {"no file", nullptr},
    };
    for (const auto& [kind, sql] : losses) {
        // Only a file that exists and is newer leads to a question. A missing one has no time to
        // compare, so both of its rounds recover silently.
        for (const auto afterBackup : {0s, 1s}) {
            SCOPED_TRACE(testing::Message() << kind << ", " << afterBackup.count() << " s after the backup");
            playOn();
            if (!sql) {
                files.remove(save);
            } else {
                SqlConnection{save, SqlConnection::Mode::readWrite}.run(sql);
                fs::last_write_time(save, fs::last_write_time(backup) + afterBackup);
            }
            MySqlLite& store = restart();
            if (sql && afterBackup > 0s) {
                ASSERT_TRUE(panelSays("エラーコード：1")) << panelText();
                tapButton();
                EXPECT_TRUE(panelSays("復旧に成功しました"));
            } else {
                EXPECT_EQ(panelText(), "");
                EXPECT_EQ(store.get("progress"), "7");
            }
            EXPECT_EQ(restart().get("progress"), "7");
        }
    }

    // Emptied under a running game, which then writes one key of its own.
    playOn();
    MySqlLite& store = restart();
    SqlConnection{save, SqlConnection::Mode::readWrite}.run("DELETE FROM etc_data_sorabi");
    store.set("progress", 8);
    // The file now holds progress 8 but no "ini", so the backup must keep its 7.
    EXPECT_TRUE(store.flush());
    store.backupEXE();
    EXPECT_FALSE(store.database().forceBackup());
    EXPECT_EQ(store.database().readForeign(backup), (SaveData{{"ini", "1"}, {"progress", "7"}}));
}

TEST_F(Recovery, TheBackupFollowsWritesButNeverDamage)
{
    MySqlLite& store = restart();
    const auto backUp = [&] {
        store.backupEXE();
        // The copy may still be under way when backupEXE returns.
        store.waitUntilWritten();
    };
    EXPECT_TRUE(files.exists(backup));
    store.set("progress", 1);
    store.flush();

    // A folder in the way makes the copy fail; the next call catches up.
    files.remove(backup);
    fs::create_directory(backup);
    backUp();
    fs::remove(backup);
    backUp();
    const auto good = files.read(save);
    EXPECT_EQ(files.read(backup), good);

    files.remove(backup);
    // Nothing has changed since the last copy, so backupEXE skips it even though the backup is
    // gone. forceBackup copies regardless.
    store.flush();
    backUp();
    EXPECT_FALSE(files.exists(backup)) << "nothing was written";
    EXPECT_TRUE(store.database().forceBackup());

    for (const auto& [kind, bytes] : unusableFiles()) {
        place(save, bytes);
        EXPECT_FALSE(store.database().forceBackup()) << kind;
    }
    EXPECT_EQ(files.read(backup), good);
    EXPECT_EQ(panelText(), "");
}

TEST_F(Recovery, TheOldSavesJournalIsNotPlayedIntoItsReplacement)
{
    play(1);
    const fs::path journal = fs::path{save} += "-journal";
    std::string leftover;
    {
        // Without syncing, a journal is valid from its first page on.
        SqlConnection interrupted{save, SqlConnection::Mode::readWrite};
        for (const char* sql : {"PRAGMA synchronous = OFF", "BEGIN", "DELETE FROM etc_data_sorabi"})
            interrupted.run(sql);
        // Read while the transaction is open, because closing the connection rolls it back and
        // deletes the journal.
        leftover = *files.read(journal);
    }
    play(2);
    OneSQL& owner = restart().database();
    // The journal holds pages from progress 1. Left beside the new file, SQLite would play them
    // back into it at the next opening.
    files.write(journal, leftover);
    EXPECT_TRUE(owner.replaceSave(backup));
    EXPECT_EQ(restart().get("progress"), "2");
}

TEST_F(Recovery, AnImportedSaveRunsNoTriggersAndStaysInOneFile)
{
    const std::string imported = database({
        "CREATE TABLE etc_data_sorabi (key PRIMARY KEY, value, type)",
        "INSERT INTO etc_data_sorabi VALUES ('savekey', 'abcd1234', 'P')",
        "CREATE TRIGGER wipe AFTER INSERT ON etc_data_sorabi BEGIN DELETE FROM etc_data_sorabi; END",
        "PRAGMA journal_mode = WAL",
    });
    OneSQL& owner = restart().database();
    files.write(owner.getImportDB_PATH(), imported);
    EXPECT_EQ(owner.readForeign(owner.getImportDB_PATH()), (SaveData{{"savekey", "abcd1234"}}));
    EXPECT_TRUE(owner.replaceSave(owner.getImportDB_PATH()));
    // Had the trigger come along, inserting "progress" would have wiped every row, "savekey"
    // included.
    play(3);
    EXPECT_EQ(restart().database().readForeign(backup),
              (SaveData{{"savekey", "abcd1234"}, {"progress", "3"}}));
}

TEST_F(Recovery, TooLittleFreeSpaceOpensNothing)
{
    // One byte below the limit; exactly 50,000,000 is enough.
    files.freeBytes = 49'999'999;
    EXPECT_FALSE(restart().flush());
    EXPECT_EQ(panelText(),
              "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：49,999,999 byte");
    EXPECT_FALSE(files.exists(save));
    files.freeBytes = 50'000'000;
    EXPECT_TRUE(restart().flush());
}

TEST_F(Recovery, APhoneNeedsItsMasterWhoseFailureHidesTheSaves)
{
    bePhone(PhoneSystem::Kind::ios);
    restart();
    EXPECT_EQ(panelText(), "マスターデータが存在しません");
    EXPECT_FALSE(files.exists(save));

    files.copy(DesktopFiles::builtInstallDirectory() / master.filename(), master);
    EXPECT_TRUE(restart().flush()) << panelText();

    quit();
    // Both files are damaged, yet only the master's error appears, and without a button, so the
    // save cannot be given up here.
    files.write(master, std::string(5000, 'x'));
    files.write(save, std::string(5000, 'x'));
    restart();
    EXPECT_TRUE(panelSays("エラーコード：3"));
    EXPECT_EQ(errors.back().buttonLabel, "");
}

TEST_F(Recovery, AnEmptyCardIsOfferedTheBackupOnThePhone)
{
    play(7);
    bePhone(PhoneSystem::Kind::android);
    // These characters have a meaning of their own in URIs, so the path must reach SQLite
    // unharmed.
    const fs::path card = root / "card?#%";
    fs::create_directory(card);
    restart({}, card);
    ASSERT_TRUE(panelSays("SDカードにデータが存在していません"));
    tapButton();
    EXPECT_EQ(restart({}, card).get("progress"), "7");
    EXPECT_TRUE(files.exists(card / "sorabiDB.db"));
}

} // namespace
} // namespace sorabi
