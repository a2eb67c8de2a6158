/*
 * Runs the save store against a real database file. Tests change values in memory and flush them,
 * which hands the rows to a writer working in the background. They then look at the file through a
 * separate connection, or restart the store and compare what it loads. A true result from flush()
 * therefore doesn't mean that the rows are on disk: a test that reads through query() has to call
 * waitUntilWritten() first, and a write error shows on the error panel instead of in the result.
 */
#include "save/Migration.h"
#include "save/SaveEncoding.h"
#include "support/SaveFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sorabi {
namespace {

using List = SaveValue::List;
using Elements = SaveValue::Elements;

struct Store : testing::Test, test::SaveFolder {
    /// Through a connection of its own, as any other program would see the file.
    std::vector<SqlRow> query(std::string_view sql, const SqlParams& params = {}) const
    {
        // The connection is a temporary that ends with this statement, so no query leaves one open
        // beside the store's own.
        return SqlConnection{save, SqlConnection::Mode::readWrite}.run(sql, params);
    }
};

// Each case is checked twice: as the raw text and type in the table, and as the value a restarted
// store gives back.
TEST_F(Store, KeepsEachKindOfValueInItsFormAndReadsItBack)
{
    const SaveValue integers{List{1, -2}, {Elements::integers}};
    // The second Elements argument marks a list of lists and adds a V to the type. Inner elements
    // end in a tab and each inner list in a line break, so {1, -2} followed by an empty list
    // becomes "1\t-2\t\n\n".
    const SaveValue nestedIntegers{List{integers, SaveValue{List{}, {Elements::integers}}},
                                   {Elements::integers, true}};
    const SaveValue texts{List{"a", nullptr}, {Elements::texts}};
    const SaveValue flags{List{true, false}, {Elements::booleans}};
    // The largest 32-bit unsigned number, which a signed 32-bit integer couldn't hold.
    const SaveValue large{List{4294967295u}, {Elements::unsignedIntegers}};
    const struct {
        SaveValue written;
        const char* type;
        const char* text;
        // Differs from what was written where the stored form keeps no kind. The number 100
        // returns as text, while the text "false" returns as a boolean. In a plain list, null
        // returns as the text "null" and an empty value as "". Once one element is a list the type
        // is AA and an empty element returns as an empty list. A carriage return before a line
        // break is lost, except in the last element. NaN in a list of reals becomes 0.
        SaveValue readBack;
    } cases[] = {
        {100, "P", "100", "100"},
        {0.5, "P", "0.5", "0.5"},
        {std::int64_t{1'766'000'000'000}, "P", "1766000000000", "1766000000000"},
        {true, "P", "true", true},
        {"false", "P", "false", false},
        {"", "P", "", ""},
        {"'); DROP TABLE x; --", "P", "'); DROP TABLE x; --", "'); DROP TABLE x; --"},
        {List{}, "A", "", List{}},
        {List{"a", 1, true, nullptr}, "A", "a\n1\ntrue\nnull\n", List{"a", "1", true, "null"}},
        {List{{}, std::nan(""), "undefined"}, "A", "\n\n\n", List{"", "", ""}},
        {List{"a\r", "b\r"}, "A", "a\r\nb\r\n", List{"a", "b\r"}},
        {List{{}, List{{}, 2}, List{}}, "AA", "\n\t2\t\n\n", List{List{}, List{"", "2"}, List{}}},
        {integers, "VI", "1\n-2\n", integers},
        {nestedIntegers, "VVI", "1\t-2\t\n\n", nestedIntegers},
        {texts, "VS", "a\nnull\n", texts},
        {flags, "VB", "true\nfalse\n", flags},
        {large, "VUI", "4294967295\n", large},
        {{List{std::nan(""), 1.5}, {Elements::reals}}, "VN", "0\n1.5\n", {List{0, 1.5}, {Elements::reals}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string{each.type} + " " + each.text);
        MySqlLite& store = restart();
        // Every case restarts on the same file and leaves one more row, so the number of loaded
        // values is a key not used yet: "0", then "1", and so on.
        const std::string key = std::to_string(store.data.size());
        store.set(key, each.written);
        ASSERT_TRUE(store.flush());
        store.waitUntilWritten();
        EXPECT_EQ(query("SELECT value, type FROM etc_data_sorabi WHERE key = ?", {key}),
                  (std::vector<SqlRow>{{{"value", each.text}, {"type", each.type}}}));
        EXPECT_EQ(restart().get(key), each.readBack);
    }
    // SQLite keeps the column part of the statement as it was typed, so even the double spaces
    // have to match.
    EXPECT_EQ(
        query("SELECT sql FROM sqlite_master WHERE type = 'table'").at(0)["sql"].toText(),
        "CREATE TABLE etc_data_sorabi (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
}

TEST_F(Store, WritesOnlyWhatChanged)
{
    MySqlLite& store = restart();
    // Gives the rows written since the last call. total_changes() counts for one connection since
    // it was opened, so it must be asked through the store's own database and not through query().
    // The exchange stores the new total and subtracts the old one: totals of 4, 4, 4, 5 and 6 give
    // 4, 0, 0, 1 and 1.
    auto rowsFlushed = [&, total = 0]() mutable {
        EXPECT_TRUE(store.flush());
        store.database().execute("SELECT total_changes() AS n");
        const int now = store.database().fetchRow()->at("n").toInt();
        return now - std::exchange(total, now);
    };
    store.data = {{"number", 0}, {"list", List{{}, 3}}, {"deleted", 1}, {"erased", 1}};
    EXPECT_EQ(rowsFlushed(), 4);
    EXPECT_EQ(rowsFlushed(), 0);
    // 0 and "0" have the same stored form, so no row is due.
    store.set("number", "0");
    EXPECT_EQ(rowsFlushed(), 0);
    // A list counts as changed once an element is replaced in place, although 3 and "3" are stored
    // as the same text.
    store.data["list"].slot(1) = "3";
    EXPECT_EQ(rowsFlushed(), 1);
    // Setting null deletes the row, but erasing the entry from the map doesn't. That is why one
    // row changes here and "erased" is back after the restart.
    store.set("deleted", nullptr);
    store.data.erase("erased");
    EXPECT_EQ(rowsFlushed(), 1);
    EXPECT_EQ(restart().data, (SaveData{{"number", "0"}, {"list", List{"", "3"}}, {"erased", "1"}}));
}

TEST_F(Store, RefusesToFlushWhileClosedOrAwaitingARestart)
{
    MySqlLite& store = restart();
    store.set("a", 1);
    store._close();
    EXPECT_FALSE(store.flush());
    // The value set before the close is still waiting to be saved, and the next flush writes it.
    store._open();
    EXPECT_TRUE(store.flush());
    store.set("a", 2);
    // While this flag is set flush() refuses as it does on a closed store. The 2 stays in memory,
    // and the restart finds the 1.
    store.torikomiSaikidou = true;
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(restart().get("a"), "1");
}

TEST_F(Store, AFailingFlushRollsBackAndStopsTheStore)
{
    MySqlLite& store = restart();
    // Lets the first row in and makes the second fail, as both hold the value 1. The empty store
    // after the restart then proves that the whole flush is one transaction.
    query("CREATE UNIQUE INDEX clash ON etc_data_sorabi (value)");
    store.data = {{"a", 1}, {"b", 1}};
    EXPECT_TRUE(store.flush()) << "the failure is the writer's";
    store.waitUntilWritten();
    EXPECT_TRUE(panelText().starts_with("SQLエラー<br>-------------------<br><br>2067<br>")) << panelText();
    EXPECT_NO_THROW(query("DROP INDEX clash")) << "the transaction still holds its lock";

    // After a failed write the store takes no more flushes or queries until it is restarted.
    store.set("c", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.database().selectAction("SELECT 1"));
    EXPECT_EQ(store.database().fetchRow(), std::nullopt);
    EXPECT_TRUE(restart().data.empty());
}

TEST_F(Store, RowsOfAnyShapeLoadAndCanBeOverwritten)
{
    // Creates the table that the rows are inserted into.
    restart();
    // A BLOB never equals a text in SQLite, so a search for the text 'c' wouldn't find the third
    // row. The store still has to load it as "c" and give 7 for it after the overwrite.
    query("INSERT INTO etc_data_sorabi VALUES ('a', NULL, NULL), ('b', 'x', 'no such type'), "
          "(CAST('c' AS BLOB), x'00ff', 'VVN'), ('d', x'', 'AA')");
    MySqlLite& store = restart();
    EXPECT_EQ(store.data.size(), 4u);
    for (auto& [key, value] : store.data)
        value = 7;
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(restart().data, (SaveData{{"a", "7"}, {"b", "7"}, {"c", "7"}, {"d", "7"}}));
}

TEST_F(Store, RowBuildersBindEveryValueButOurOwnExpressions)
{
    OneSQL& database = restart().database();
    database.execute("CREATE TABLE t (a, b)");
    // Text between hash signs is data like any other: evaluated, it would give 2. Only what
    // getTime() and getNow() return is run as an expression.
    database.insertAction("t", {{"a", "#1 + 1#"}, {"b", OneSQL::getTime()}});
    database.insertAction("t", {{"a", 2}, {"b", 2}});
    database.insertAction("t", {{"a", 3}, {"b", 3}});
    // The columns of t have no type, so SQLite converts nothing when it compares. The inserted 2
    // and this "2" match only if both are bound in the same form.
    database.updateAction("t", {{"a", OneSQL::getNow()}, {"b", "#a#"}}, "a = ?", {"2"});
    database.deleteAction("t", "a = ?", {"3"});

    database.selectAction("SELECT * FROM t");
    ASSERT_EQ(database.getResultLength(), 2) << panelText();
    SqlRow first = *database.fetchRow();
    SqlRow second = *database.fetchRow();
    EXPECT_EQ(first["a"], "#1 + 1#");
    EXPECT_GT(first["b"].toNumber(), 1e9);
    EXPECT_EQ(second["a"].toText().size(), std::string_view{"2024-03-05 07:08:09"}.size());
    EXPECT_EQ(second["b"], "#a#");
}

// Under ThreadSanitizer this shows that the writer shares nothing with the game's thread.
TEST_F(Store, TheGameGoesOnChangingItsValuesWhileTheWriterSavesThem)
{
    MySqlLite& store = restart();
    MySqlLite& other = stores->getLocal("other");
    for (int round = 1; round <= 100; ++round) {
        // In place, as the progress model changes its lists, and again at once after the flush.
        SaveValue& list = store.data["list"];
        // Works through seven inner lists of up to three elements, so the same lists are changed
        // over and over.
        list.slot(round % 7).slot(round % 3) = round;
        store.set("round", round);
        // Keys "0" to "4" come round every five rounds, with odd and even taking turns. Key "1" is
        // cleared in round 1, set to 6 in round 6 and cleared again in round 11.
        store.set(std::to_string(round % 5), round % 2 == 0 ? SaveValue{round} : SaveValue{nullptr});
        other.set("round", round);
        EXPECT_TRUE(store.flush());
        // The writer may still be busy with the flush above, so it must not read the live list.
        // This change goes out with a later flush.
        list.slot(round % 7).slot(0) = -round;
        EXPECT_TRUE(other.flush());

        if (round % 7 == 0)
            store.backupEXE();
        if (round % 11 == 0) {
            EXPECT_TRUE(store.database().execute("SELECT count(*) AS n FROM etc_data_sorabi"));
            EXPECT_GT(store.database().fetchRow()->at("n").toInt(), 0);
        }
        if (round % 13 == 0) {
            EXPECT_TRUE(store.database().forceBackup());
        }
        if (round % 40 == 0) {
            store._close();
            store._open();
        }
    }
    // Saves the -100 that round 100 put in the list after its own flush. The backup below must
    // wait for that write, or it would lack it.
    store.flush();
    store.waitUntilWritten();
    EXPECT_TRUE(store.database().forceBackup());
    EXPECT_EQ(panelText(), "");

    // As a restart reads them back.
    SaveData expected;
    // Numbers return as text, so the live values can't be compared directly. Null values are left
    // out because they have no row.
    for (const auto& [key, value] : store.data) {
        if (!value.isNone()) {
            const auto [type, text] = SaveEncoding::encode(value);
            expected[key] = SaveEncoding::decode(type, text);
        }
    }
    EXPECT_EQ(stores->getInstance()->database().readForeign(backup), expected);
    EXPECT_EQ(restart().data, expected);
    EXPECT_EQ(stores->getLocal("other").get("round"), "100");
}

TEST_F(Store, EachPrefixHasOneStoreAndATableOfItsOwnInTheSameFile)
{
    MySqlLite& first = restart();
    MySqlLite& other = stores->getLocal("other");
    EXPECT_EQ(&stores->getLocal("sorabi"), &first);
    EXPECT_EQ(stores->getInstance(), &first);
    other.set("a", 1);
    other.flush();
    other.waitUntilWritten();
    EXPECT_EQ(query("SELECT * FROM etc_data_other").size(), 1u);
    EXPECT_TRUE(restart().data.empty());
    // The prefix becomes part of the table name, which SQL can't take as a bound parameter, so an
    // unfit one is refused.
    EXPECT_THROW(stores->getLocal("x; DROP TABLE y"), std::invalid_argument);
}

TEST_F(Store, CopiesTheListedTablesOfTheMasterWithTheirIndices)
{
    for (const char* sql :
         {"CREATE TABLE a (x UNIQUE, y)", "CREATE INDEX a_y ON a (y)", "CREATE TABLE b (x)"})
        SqlConnection{master, SqlConnection::Mode::readWrite}.run(sql);
    restart({"a"});
    // The second start finds the copies already there and must not report an error.
    restart({"a"});
    EXPECT_EQ(panelText(), "");
    EXPECT_EQ(query("SELECT name FROM sqlite_master WHERE name IN ('a', 'a_y', 'b') ORDER BY name"),
              (std::vector<SqlRow>{{{"name", "a"}}, {{"name", "a_y"}}}));
}

TEST_F(Store, MigratesTheKeysOfEarlierVersionsOnce)
{
    MySqlLite& old = restart();
    old.data = {{"System.LastAppData", 5},
                {"lastAppData", 4},
                {"pushFlg", 1},
                {"System.NoAds", true},
                {"system_vl_user_id", "u"}};
    old.flush();

    // Reopened so that migrate() gets the values as the file returns them, such as "5" for 5.
    MySqlLite& store = restart();
    Migration{}.migrate(store.data);
    store.flush();

    SaveData& data = restart().data;
    // Where both old keys for the last launch exist, the 5 of "System.LastAppData" wins over the 4
    // of "lastAppData". An ad-free flag that was set is reset to false.
    EXPECT_EQ(data, (SaveData{{"System.LastLaunch", "5"},
                              {"System.EventUserKubun", "0"},
                              {"System.HbPushFlg", true},
                              {"System.NoAds", false},
                              {"System.VLUserId", "u"},
                              {"System.RefundCount", "0"},
                              {"System.MigrationNo", "1"}}));
    EXPECT_EQ(Migration{}.migrate(data)["System.LastLaunch"], "5");

    // An empty save ends up with the same number of keys as a migrated one.
    SaveData fresh;
    EXPECT_EQ(Migration{}.migrate(fresh).size(), 7u);
}

} // namespace
} // namespace sorabi
