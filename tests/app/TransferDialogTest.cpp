/*
 * Plays the save transfer dialog from the title screen against a local TransferServer, by tapping
 * its parts and reading what is shown. The fixture plants the save values of a pending transfer,
 * and they take effect at the restart in goToSending(), so that call comes before any press.
 * goToReceiving() builds on it, and enter() needs the receiving page open. Sender and receiver are
 * separate games that share just the server, so whatever arrives has passed through it.
 */
#include "app/DataIkouPop.h"
#include "app/Main.h"
#include "base/BaseSharedObject.h"
#include "support/GameFixture.h"
#include "support/TransferServer.h"

#include <gmock/gmock.h>

namespace sorabi::test {
namespace {

using Server = TransferServer;

/// A game whose save awaits pickup, which is the only way into the dialog.
struct TransferringGame : GameFixture {
    explicit TransferringGame(const Server& server)
        : GameFixture({.game = {.settings = {.domain = server.host()}, .caFile = server.caFile()}})
    {
        // A game without the three values below shows no popup, so the dialog met later is due to
        // them alone.
        steps({"until scene TitleScene", "expect popup none"});
        main().so().set("dataikou", 1);
        main().so().set("savekey", Server::savekey);
        main().so().set("rand_id", Server::randId);
    }

    void press(const std::string& part) { run("tap DataIkouPop." + part); }
    bool shows(const std::string& part) { return run("find DataIkouPop." + part).value("shown", false); }

    void goToSending()
    {
        // The title looks at the planted values on entry, hence the restart. The dialog opens on
        // sousin2_in, and its canBtn has to get an answer from the server before sousin_in
        // appears, so wait for that page instead of pressing on.
        steps({"restart", "until scene TitleScene"});
        press("sousin2_in.canBtn");
        run("until shown DataIkouPop.sousin_in");
    }

    void goToReceiving()
    {
        goToSending();
        main().transferDialog().show();
        press("top_in.torikomuBtn");
    }

    void enter(const std::string& key, const std::string& id)
    {
        // Both fields are pasted from the one clipboard, so each text has to be pasted before the
        // next replaces it. The ticks at the end let the marks and any answer arrive before the
        // caller looks.
        main().platform().clipboard.setText(key);
        press("jusin_in.input_mc.haritukeBtn");
        main().platform().clipboard.setText(id);
        press("jusin_in.input_mc.haritukeBtn2");
        press("jusin_in.jusinBtn");
        tick(4);
    }
};

TEST(TransferDialog, ProgressTravelsFromOneGameToAnother)
{
    Server server;
    TransferringGame sender{server};
    sender.steps({"open 1", "until scene GameScene"});
    const auto stickers = sender.run("state")["stickers"];
    // Two empty lists would also be equal, and the comparison at the end would then prove nothing.
    ASSERT_FALSE(stickers.empty());
    sender.goToSending();
    sender.press("sousin_in.sendBtn");
    // The restart shows that the pending transfer is kept in the save: the title returns with the
    // dialog up and the start button blocked. The id is text, so 0421 keeps its leading zero.
    sender.steps({"until shown DataIkouPop.sousin2_in", "restart", "until scene TitleScene",
                  "expect not tappable scene._titleMC._startBtn",
                  "expect text DataIkouPop.sousin2_in.send_ok_mc.rand_id_txt 0421"});
    sender.press("sousin2_in.send_ok_mc.copyBtn");
    sender.steps({"expect shown DataIkouPop.sousin2_in.send_ok_mc.copyMC",
                  "until not shown DataIkouPop.sousin2_in.send_ok_mc.copyMC"});

    TransferringGame receiver{server};
    receiver.goToReceiving();
    // The blank and the line break stand for what a player copies along by accident; the key has
    // to be accepted in spite of them.
    receiver.main().platform().clipboard.setText(" " + sender.main().platform().clipboard.text() + "\n");
    receiver.press("jusin_in.input_mc.haritukeBtn");
    receiver.press("jusin_in.input_mc.rand_id_txt");
    receiver.run("type 0421");
    receiver.press("jusin_in.jusinBtn");
    receiver.steps({"until shown DataIkouPop.jusin2_in", "restart", "until scene TitleScene",
                    "expect popup none", "until tappable scene._titleMC._startBtn",
                    "tap scene._titleMC._startBtn", "until scene SelectScene"});
    EXPECT_EQ(receiver.run("state")["stickers"], stickers);
    EXPECT_EQ(receiver.main().so().get("vl_user_id").toText(), sender.main().so().get("vl_user_id").toText());
}

TEST(TransferDialog, MarksWhatIsWrongAndTheGameGoesOnSaving)
{
    Server server;
    TransferringGame game{server};
    game.goToReceiving();

    // An empty field is marked by itself, and lengths are judged only once both are filled: "12"
    // passes beside an empty key but is marked beside a full one. Length counts characters, not
    // bytes, so eight kana (24 bytes in UTF-8) pass as a key.
    const struct {
        const char* key;
        const char* id;
        bool badKey;
        bool badId;
    } cases[] = {
        {"", "", true, true},
        {"", "12", true, false},
        {"1234567", "12345", true, true},
        {"あいうえおかきく", "12", false, true},
        {"NOSUCHKY", "1234", false, false},
    };
    for (const auto& [key, id, badKey, badId] : cases) {
        game.enter(key, id);
        EXPECT_EQ(game.shows("jusin_in.ng_mc2"), badKey) << key;
        EXPECT_EQ(game.shows("jusin_in.ng_mc3"), badId) << key;
    }
    // Only the last row passes the checks made in the game, so the server is asked once, and its
    // refusal shows as ng_mc rather than as a mark on a field.
    EXPECT_EQ(server.requests(Server::downloadPath).size(), 1u);
    EXPECT_TRUE(game.shows("jusin_in.ng_mc"));

    game.press("jusin_in.closeBtn");
    game.steps({"open 1", "until scene GameScene", "expect popup none"});
    EXPECT_TRUE(game.main().so().flush());
}

TEST(TransferDialog, ASilentServerIsAskedOnceHoweverOftenThePlayerPresses)
{
    Server server;
    TransferringGame game{server};
    game.goToSending();
    server.reply(Server::keyPath, {.never = true});
    // The result is dropped on purpose: reading the calls here keeps those made on the way to this
    // page out of the count below.
    game.run("calls");

    for (int press = 0; press < 3; ++press)
        game.press("sousin_in.sendBtn");
    EXPECT_TRUE(game.shows("tushinchu"));
    game.steps(
        {"until shown DataIkouPop.sousin_in.ng_mc within 120", "expect not shown DataIkouPop.tushinchu"});
    EXPECT_EQ(game.run("calls")["calls"].size(), 1u);

    server.behave();
    game.press("sousin_in.sendBtn");
    game.run("until shown DataIkouPop.sousin2_in");
    // A cancel that the server fails must leave the transfer pending, so dataikou stays 1 and the
    // page stays up with its error mark.
    server.reply(Server::cancelPath, {.status = 500});
    game.press("sousin2_in.canBtn");
    game.run("until shown DataIkouPop.sousin2_in.ng_mc");
    EXPECT_EQ(game.main().so().get("dataikou").toInt(), 1);
}

} // namespace
} // namespace sorabi::test
