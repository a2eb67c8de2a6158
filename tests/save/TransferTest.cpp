/*
 * Moves saves between simulated phones through a local server and checks that a failure at any
 * tested step leaves the receiver's own save in use. Sending asks for a key and then uploads the
 * save. Receiving downloads it, has it checked, installs it and reports that it is done. After an
 * install the running store refuses to flush, and the new save appears at the next restart.
 */
#include "base/Base64.h"
#include "save/SaveTransfer.h"
#include "support/OnlineFixture.h"
#include "support/TransferServer.h"

#include <gmock/gmock.h>

namespace sorabi::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using Server = TransferServer;

// The ticket the server hands out for an upload, and the one each receive asks with.
const TransferTicket issued{Server::savekey, Server::randId};

struct Handset : OnlineFixture {
    Handset(const Server& server, const std::string& owner, std::chrono::milliseconds patience = patient)
        : OnlineFixture(server, Phone::none, patience),
          transfer(store, runtime, world.http(), *folder.system, server.host())
    {
        // Marks the save, so that a test can tell whose it finds after a restart.
        store.set("owner", owner);
        store.flush();
    }

    /// Both give every result that arrives within the time-out.
    std::vector<std::optional<TransferTicket>> send()
    {
        // Collected in a list so that a missing or repeated answer fails the test as well. The
        // callback refers to this local, so the wait has to outlast the five-second time-out.
        std::vector<std::optional<TransferTicket>> results;
        transfer.sendSaveData([&](const auto& ticket) { results.push_back(ticket); });
        wait(6);
        return results;
    }

    std::vector<bool> receive()
    {
        std::vector<bool> results;
        transfer.getSaveData(issued, [&](bool ok) { results.push_back(ok); });
        wait(6);
        return results;
    }

    void expectOwnSaveGoesOn(const std::string& owner)
    {
        // Proves that a failed transfer left nothing behind: no pending restart, no import file,
        // and a store that still writes and reopens with its old owner.
        EXPECT_FALSE(store.torikomiSaikidou);
        EXPECT_FALSE(std::filesystem::exists(store.database().getImportDB_PATH()));
        store.set("later", 7);
        EXPECT_TRUE(store.flush());
        const MySqlLite& reopened = folder.restart();
        EXPECT_EQ(reopened.get("owner").toText(), owner);
        EXPECT_EQ(reopened.get("later").toInt(), 7);
        EXPECT_EQ(folder.panelText(), "");
    }

    // Has to stand before transfer, which is built from it. The folder comes from the base class
    // and so exists already.
    MySqlLite& store = folder.restart();
    SaveTransfer transfer;
};

TEST(SaveTransfer, ASaveTravelsFromOneFolderToAnother)
{
    Server server;
    Handset sender{server, "sender"};
    Handset receiver{server, "receiver"};

    EXPECT_THAT(sender.send(), ElementsAre(issued));
    EXPECT_THAT(receiver.receive(), ElementsAre(true));

    EXPECT_TRUE(receiver.store.torikomiSaikidou);
    // Too late because the received save is in place; a flush now would mix old values into it.
    receiver.store.set("owner", "too late");
    EXPECT_FALSE(receiver.store.flush());
    // The backup still holds the save that was replaced.
    EXPECT_EQ(receiver.store.database().readForeign(receiver.folder.backup)->at("owner").toText(),
              "receiver");
    const MySqlLite& imported = receiver.folder.restart();
    EXPECT_EQ(imported.get("owner").toText(), "sender");
    EXPECT_THAT(imported.get("vl_user_id").toText(), MatchesRegex("[a-zA-Z]{16}"));

    const auto requests = server.requests();
    // Two requests come from sending, for the key and the upload, and three from receiving:
    // download, check and done.
    ASSERT_EQ(requests.size(), 5u);
    // The key request carries two question marks and the download request only one.
    EXPECT_THAT(requests[0].target,
                MatchesRegex(R"(/ikou_ver2/get_savekey\.php\?\?xram=[0-9]+&xtime=[0-9]{13})"));
    // The user ID arrived inside the imported save, so it is the sender's.
    EXPECT_EQ(requests[0].body, "app_id=254&vl_user_id=" + imported.get("vl_user_id").toText());
    EXPECT_THAT(requests[2].target, MatchesRegex(R"(/ikou_ver2/save_get\.php\?xram=.*)"));
    EXPECT_EQ(requests[4].path, Server::donePath);
}

TEST(SaveTransfer, ABadReceiveLosesNothing)
{
    Server server;
    Handset sender{server, "sender"};
    sender.send();
    // Takes a real upload, so that each damaged reply differs from a good one in a single respect.
    const std::string good = server.requests(Server::uploadPath).at(0).fields.at("jsonStr");
    const std::string bytes = *Base64::decode(good);

    const auto foreignFile = sender.folder.root / "foreign.db";
    // A valid database with the right columns, but under another table name.
    SqlConnection{foreignFile, SqlConnection::Mode::readWrite}.run("CREATE TABLE other (key, value, type)");

    const struct {
        const char* what;
        const char* path;
        Server::Reply reply;
    } cases[] = {
        {"garbage", Server::downloadPath, Server::accepted(Base64::encode(std::string(8192, 'x')))},
        {"no Base64", Server::downloadPath, Server::accepted("!" + good)},
        {"empty", Server::downloadPath, Server::accepted("")},
        {"truncated", Server::downloadPath,
         Server::accepted(Base64::encode(bytes.substr(0, bytes.size() / 2)))},
        {"wrong key", Server::downloadPath, Server::accepted(good, "OTHERKEY")},
        {"no table of ours", Server::downloadPath,
         Server::accepted(Base64::encode(*sender.folder.files.read(foreignFile)))},
        {"refused", Server::downloadPath, Server::refused()},
        {"blank", Server::downloadPath, {.body = " \r\n"}},
        {"a page", Server::downloadPath, {.body = "<html>100%</html>"}},
        {"status overridden", Server::downloadPath, {.body = Server::accepted(good).body + "&as_stat=9"}},
        {"500", Server::downloadPath, {.status = 500, .body = Server::accepted(good).body}},
        {"check refused", Server::checkPath, Server::refused()},
        {"check 500", Server::checkPath, {.status = 500, .body = Server::accepted().body}},
    };
    for (const auto& [what, path, reply] : cases) {
        SCOPED_TRACE(what);
        server.behave();
        server.reply(Server::checkPath,
                     Server::accepted()); // a gullible server: the game has to notice by itself
        // Set second, so that in the two cases about the check it replaces the acceptance given
        // above.
        server.reply(path, reply);
        Handset receiver{server, "receiver"};
        EXPECT_THAT(receiver.receive(), ElementsAre(false));
        receiver.expectOwnSaveGoesOn("receiver");
    }
    // A receive that failed must not report to the server that it is done.
    EXPECT_TRUE(server.requests(Server::donePath).empty());
}

TEST(SaveTransfer, AnInstallThatFailsReopensTheOldSave)
{
    Server server;
    Handset{server, "sender"}.send();
    Handset receiver{server, "receiver"};
    // Left-overs beside the save have to go before it is replaced, and a folder with something in it will
    // not.
    std::filesystem::create_directories(receiver.folder.save.string() + "-shm/stuck");

    EXPECT_THAT(receiver.receive(), ElementsAre(false));
    // The one check request shows that the download was accepted and that the failure came at the
    // install.
    EXPECT_EQ(server.requests(Server::checkPath).size(), 1u);
    receiver.expectOwnSaveGoesOn("receiver");
}

TEST(SaveTransfer, ASilentServerTimesOutAfterFiveSecondsAndNothingElseStartsMeanwhile)
{
    Server server;
    server.reply(Server::downloadPath, {.never = true});
    Handset phone{server, "mine", Handset::impatient};
    phone.store.set("savekey", "KEPTKEY1");

    std::vector<bool> results;
    phone.transfer.getSaveData(issued, [&](bool ok) { results.push_back(ok); });
    // Both calls come while the receive is running and are dropped without an answer.
    phone.transfer.sendSaveData([](const auto&) { ADD_FAILURE(); });
    phone.transfer.sendSaveCan(issued, [](bool) { ADD_FAILURE(); });
    // The request travels in real time, so it has to reach the server before frames are counted.
    while (server.requests().empty())
        phone.world.poll();

    // At 24 ticks a second nothing may happen up to tick 119; tick 120 completes the five seconds.
    phone.tick(5 * 24 - 1);
    EXPECT_TRUE(results.empty());
    phone.tick(1);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(phone.callsWith({"ikou_ver2"}).size(), 1u);
    // The dropped send must not have touched the stored key either.
    EXPECT_EQ(phone.transfer.storedTicket().savekey, "KEPTKEY1");
    phone.expectOwnSaveGoesOn("mine");
}

TEST(SaveTransfer, NothingIsSentOrFetchedWithoutAFreshBackup)
{
    Server server;
    Handset phone{server, "mine"};
    std::filesystem::remove(phone.folder.backup);
    // A folder that isn't empty stands where the backup file should go, so the backup can't be
    // written.
    std::filesystem::create_directories(phone.folder.backup / "in the way");

    EXPECT_THAT(phone.send(), ElementsAre(std::nullopt));
    EXPECT_THAT(phone.receive(), ElementsAre(false));
    EXPECT_TRUE(server.requests().empty());
}

TEST(SaveTransfer, ASendFailsAtEitherStep)
{
    // The key is stored as soon as it is issued. It stays after a failed upload, and there is none
    // after a failed key request.
    for (const auto& [path, keyLeft] :
         {std::pair{Server::keyPath, ""}, {Server::uploadPath, Server::savekey}}) {
        for (const Server::Reply& reply : {Server::refused(), {.status = 500}, {.body = "res_stat=ok"}}) {
            Server server;
            server.reply(path, reply);
            Handset phone{server, "mine"};
            EXPECT_THAT(phone.send(), ElementsAre(std::nullopt));
            EXPECT_EQ(phone.transfer.storedTicket().savekey, keyLeft);
        }
    }
}

} // namespace
} // namespace sorabi::test
