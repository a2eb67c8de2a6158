#include "services/SysUtil.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace sorabi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Picks the calls that put a question to the player by how their text ends, and keeps the first
// word of each, so a text starting with "push " becomes "push". The order of the calls is kept.
std::vector<std::string> questionsAsked(GameFixture& game)
{
    std::vector<std::string> asked;
    const auto answer = game.run("calls");
    for (const auto& call : answer["calls"]) {
        const std::string text = call["text"];
        if (text.ends_with("RequestAuthorisation()") || text.ends_with("UMP.Show()"))
            asked.push_back(text.substr(0, text.find(' ')));
    }
    return asked;
}

TEST(PhoneServices, LeavingTheTitleAsksThreeQuestionsAndEachEventReachesTheServerOnce)
{
    LoopbackServer server;
    GameFixture game{{.game = {.settings = {.domain = server.host(), .pushHost = server.host()},
                               .caFile = server.caFile()},
                      .phone = OutsideWorld::Phone::ios}};
    game.steps({"until scene TitleScene", "until tappable scene._titleMC._startBtn"});
    EXPECT_THAT(questionsAsked(game), IsEmpty());

    game.steps({"tap scene._titleMC._startBtn", "until scene GameScene", "tick 24"});
    EXPECT_THAT(questionsAsked(game), ElementsAre("push", "tracking", "consent"));

    game.steps({"suspend", "resume", "restart", "until tappable scene._titleMC._startBtn",
                "tap scene._titleMC._startBtn", "until scene GameScene", "tick 24"});
    std::vector<std::string> events;
    for (const auto& request : server.requests("/api_v1/send_event_ver2.php"))
        events.push_back(request.fields.at("prefix"));
    // Two launches each begin stage 1, so the total event comes twice, but the first-time event
    // once. The install report and the push token are likewise sent once for both launches.
    EXPECT_THAT(events,
                ElementsAre("Stage-First-001-Begin", "Stage-Total-001-Begin", "Stage-Total-001-Begin"));
    EXPECT_EQ(server.requests("/install/sorabi_install.php").size(), 1u);
    EXPECT_EQ(server.requests("/api/v1/firebase_token").size(), 1u);
}

TEST(PhoneServices, TheShareSheetPausesTheGameHoweverLongAndARefusalDoesNot)
{
    GameFixture game{{.phone = OutsideWorld::Phone::android, .standIns = {"share=hold"}}};
    game.steps({"until scene TitleScene", "open 1", "until scene GameScene"});

    // The held sheet keeps the game in its own pause, so 1000 seconds away do not cause the reboot
    // that follows 900 in an ordinary pause. The scene is still there once the sheet is answered.
    game.main().sysUtil().openShare("見て！");
    game.steps({"suspend", "away 1000", "resume", "tick 2", "expect state paused true",
                "stand-in share=refuse", "tick 48", "expect state paused false", "expect scene GameScene"});

    game.main().sysUtil().openShare("見て！");
    game.run("expect state paused false");
}

} // namespace
} // namespace sorabi::test
