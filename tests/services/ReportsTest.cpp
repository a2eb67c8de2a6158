/*
 * Checks the analytics events and the daily install report by what a loopback server receives and
 * what the store keeps. Events go through SysUtil, which queues them and remembers the unique
 * ones; the install report goes through a MyDB built on the fixture's context. Calling launch()
 * again on the same fixture plays a restart on the same save, so the tests can tell what outlives
 * a run. The server's reply for a path stays in force until the next reply() for it.
 */
#include "services/MyDB.h"
#include "services/ServicesFixture.h"

namespace sorabi::test {
namespace {

const std::string eventPath = "/api_v1/send_event_ver2.php";
const std::string installPath = "/install/sorabi_install.php";

TEST(Analytics, FirstAndUniqueEventsReachTheServerOncePerInstallation)
{
    ServicesFixture phone{Phone::ios};
    for (int run = 0; run < 2; ++run) {
        SysUtil& sysUtil = phone.launch().sysUtil;
        // With false the event counts as a first start and goes out once for the two calls; with
        // true, in the second run, it counts towards the total and goes out both times.
        sysUtil.sendStageStartEvent(5, run > 0);
        sysUtil.sendStageStartEvent(5, run > 0);
        sysUtil.sendStageHintEvent(12, 3);
        sysUtil.sendStageHintEvent(12, 3);
        // A space, an ampersand, a comma and an empty name are refused, so none of them shows up
        // in the list below.
        for (const char* invalid : {"event 01", "event&01", "a,b", ""})
            sysUtil.sendEvent(invalid);
        // The underscore becomes a hyphen and the number is padded to three digits: 7 gives
        // Sticker-Get-007.
        sysUtil.sendEvent("Sticker_Get", 7 + run);
        phone.wait(1);
    }
    EXPECT_THAT(phone.received(eventPath, "prefix"),
                ElementsAre("Stage-First-005-Begin", "Stage-Total-005-Begin", "Stage-Total-005-Begin",
                            "hint-012-003", "Sticker-Get-007", "Sticker-Get-008"));
    EXPECT_EQ(phone.store->get("System.SentUniqueStageEvents").toText(), "F005B");
}

TEST(Analytics, AnErrorPageDeliversNothingAndTheQueueSurvivesARestart)
{
    ServicesFixture phone{Phone::android};
    phone.server.reply(eventPath, {.status = 500});
    Services& services = phone.launch();
    services.sysUtil.sendStageHintEvent(1, 1);
    services.sysUtil.sendStageClearEvent(1, true);
    services.sysUtil.sendEvent("IS-SceneChange");
    phone.wait(31);
    phone.store->set("install", 1);
    phone.store->set("install_date_label", "2025&prefix=x");
    services.onDeactivate();
    phone.wait(60);
    // The queue is one text, oldest event first, with commas between events; a comma within a name
    // would split it in two.
    EXPECT_EQ(phone.store->get("System.SendWaitingEvents").toText(), "*hint-001-001,#F001C,IS-SceneChange");

    phone.server.reply(eventPath, {});
    phone.launch();
    phone.wait(1);
    // The server records failed requests as well: the first hint was tried twice before the
    // restart and delivered by the third attempt. The events behind it had to wait until it got
    // through.
    EXPECT_THAT(phone.received(eventPath, "prefix"),
                ElementsAre("hint-001-001", "hint-001-001", "hint-001-001", "Stage-First-001-Clear",
                            "IS-SceneChange"));
    // The ampersand in the stored date must arrive as %26, or it would end the field and add a
    // second prefix.
    EXPECT_THAT(phone.server.requests(eventPath).back().target,
                MatchesRegex(".*php.app_id=254&os=2&v_no=[0-9.]+&event_user_kubun=0"
                             "&install_date=2025%26prefix%3Dx&prefix=IS-SceneChange&rnd=[0-9]+"));
}

TEST(Analytics, TheDesktopRecordsButSendsNothing)
{
    ServicesFixture desktop{Phone::none};
    desktop.launch().sysUtil.sendStageHintEvent(2, 1);
    desktop.wait(1);
    EXPECT_THAT(desktop.server.requests(eventPath), IsEmpty());
    // The event is still marked as sent, although no request was made.
    EXPECT_EQ(desktop.store->get("System.SentUniqueEvents").toText(), "hint-002-001");
}

TEST(InstallReport, IsSentUntilDeliveredAndThenOnceADay)
{
    ServicesFixture phone{Phone::ios};
    const auto launch = [&phone] {
        phone.launch();
        // The context refers to the current store, which launch() replaces, so the report has to
        // be built after it.
        MyDB report{phone.context()};
        report._install();
        // A second call in the same run must add no request.
        report._install();
        phone.wait(40);
    };
    phone.server.reply(installPath, {.status = 503});
    launch();
    phone.server.reply(installPath, {});
    launch();
    launch();
    const std::string installDate = phone.store->get("install_date_label").toText();
    phone.clock.advance(std::chrono::days{1});
    launch();
    launch();

    EXPECT_THAT(installDate, MatchesRegex("2025-0[34]-[03]1"));
    // The 503 makes the second launch repeat "ini"; once that is delivered, the third launch sends
    // nothing. A day later the first of two launches sends "act" and the other stays quiet.
    EXPECT_THAT(phone.received(installPath, "mode"), ElementsAre("ini", "ini", "act"));
    EXPECT_THAT(phone.received(installPath, "install_date"), ElementsAre("-", "-", installDate));

    phone.store->set("install_date_label", "x&mode=ini");
    // The label was set past the services, so it is flushed before launch() opens the save again.
    phone.store->flush();
    phone.clock.advance(std::chrono::days{1});
    launch();
    EXPECT_EQ(phone.received(installPath, "install_date").back(), "x&mode=ini");
}

} // namespace
} // namespace sorabi::test
