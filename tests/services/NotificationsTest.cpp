#include "platform/NativeContracts.h"
#include "services/ServicesFixture.h"

namespace sorabi::test {
namespace {

using namespace std::chrono_literals;

const std::string tokenPath = "/api/v1/firebase_token";
const std::string sentAtKey = "System.FCMTokenSentAt";

// One run of the app; calling it again is a new start on the same save.
void runFor(ServicesFixture& phone, int seconds)
{
    phone.launch();
    phone.wait(seconds);
}

TEST(Push, TheTokenGoesUpWhenNewOrChangedAndOnceAWeek)
{
    ServicesFixture phone{Phone::android, {"push=decided"}};
    runFor(phone, 1);
    // The clock stands at 03:00 UTC on 1 April, which is still 31 March in zones further west.
    EXPECT_THAT(phone.store->get(sentAtKey).toText(),
                MatchesRegex("(Mon Mar 31|Tue Apr 1) [0-9:]{8} GMT[+-][0-9]{4} 2025"));
    // One minute short of a week, so there is no second upload; the two minutes added below pass
    // the limit.
    phone.clock.advance(std::chrono::days{7} - 1min);
    runFor(phone, 1);
    EXPECT_EQ(phone.server.requests(tokenPath).size(), 1u);
    phone.clock.advance(2min);
    runFor(phone, 1);

    // The ampersand and equals sign must be escaped in the address, or the old token would add a
    // second env parameter.
    phone.store->set("System.FCMToken", "old&env=x");
    phone.store->flush();
    // The presence of this file, though empty, makes the upload say env=development.
    phone.folder.files.write(phone.folder.root / "dev.env", "");
    runFor(phone, 1);

    EXPECT_THAT(phone.received(tokenPath, "old_token"), ElementsAre("-", "-", "old&env=x"));
    const auto last = phone.server.requests(tokenPath).back();
    EXPECT_EQ(last.method, "POST");
    EXPECT_THAT(last.target,
                HasSubstr("?app_id=254&os=android&env=development&token=stand-in%3Atoken&old_token="));
}

TEST(Push, TheSentTimeIsReadWithItsZone)
{
    // The clock stands at 03:00 UTC on 1 April.
    const std::pair<const char*, std::size_t> cases[] = {
        {"Tue Mar 25 11:59:00 GMT+0900 2025", 1}, {"Tue Mar 25 12:01:00 GMT+0900 2025", 0},
        {"Mon Mar 24 23:29:00 GMT-0330 2025", 1}, {"Mon Mar 24 23:31:00 GMT-0330 2025", 0},
        {"Tue Feb 1 00:00:00 GMT+0900 2000", 1},  {"no date", 0},
    };
    for (const auto& [sentAt, uploads] : cases) {
        ServicesFixture phone{Phone::ios, {"push=decided"}};
        phone.launch();
        phone.store->set("System.FCMToken", "stand-in:token");
        phone.store->set(sentAtKey, sentAt);
        phone.wait(1);
        EXPECT_EQ(phone.server.requests(tokenPath).size(), uploads) << sentAt;
    }
}

TEST(Push, AFailedRegistrationIsRetriedOnResumeAndAnUploadGivesUpAfterThreeAttempts)
{
    ServicesFixture phone{Phone::ios, {"push=fail"}};
    phone.server.reply(tokenPath, {.status = 500});
    Services& services = phone.launch();
    phone.leaveTitle();
    EXPECT_EQ(services.pushNotification.fcmToken(), std::nullopt);

    phone.world.instructStandIn("push=accept");
    services.onActivate();
    phone.wait(90);
    // The server answers 500 each time, and even 90 seconds bring no fourth attempt.
    EXPECT_EQ(phone.server.requests(tokenPath).size(), 3u);
    // Nothing was delivered, so no time of sending may be noted.
    EXPECT_TRUE(phone.store->get(sentAtKey).isNone());
}

TEST(LocalNotifications, DoNothingUntilSwitchedOn)
{
    ServicesFixture phone{Phone::android, {"notifications=decided"}};
    Services& services = phone.launch();
    // Reserved before initialize(), so it is lost and doesn't appear later.
    services.notification.reserveNotification("title", "body", 60);
    services.onActivate();
    EXPECT_THAT(phone.callsWith({"notifications "}), IsEmpty());

    services.notification.initialize();
    // A delay of zero reserves nothing; only the 60 seconds reach the plug-in.
    services.notification.reserveNotification("title", "body", 0);
    services.notification.reserveNotification("title", "body", 60);
    services.onActivate();
    EXPECT_THAT(phone.callsWith({"Notify", "CancelAll", "Badge"}),
                ElementsAre(HasSubstr(R"("body":"body","delay":60)"), HasSubstr("CancelAll"),
                            HasSubstr("Number(0)")));

    StandIn& standIn = *phone.world.extensions().find("notifications");
    // Of the three payloads only the last is readable and says that the notification started the
    // app, so one event is sent.
    for (const char* payload : {R"({"startup":false})", "junk", R"({"startup":true,"id":4})"})
        standIn.post(native::notifications::selected, payload);
    phone.wait(1);
    EXPECT_THAT(phone.received("/api_v1/send_event_ver2.php", "prefix"),
                ElementsAre("SYS-StartupFromNotification"));
}

} // namespace
} // namespace sorabi::test
