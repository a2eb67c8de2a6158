/*
 * Drives the opt-in chain on simulated iOS and Android phones and on a desktop, and checks which
 * questions are asked, in what order, and what the advertising setup is told. Each test gives a
 * ServicesFixture instructions for the platform's answers, launches the services and, as a rule,
 * leaves the title. It then reads two records: the calls made to the platform, and adSetups, where
 * the start callback puts each identifier with its canRequestAds flag. Launching has to come
 * first, as leaveTitle() works on the launched services.
 */
#include "platform/NativeContracts.h"
#include "services/ServicesFixture.h"

namespace sorabi::test {
namespace {

using AdSetup = ServicesFixture::AdSetup;

const std::string askPush = "push RequestAuthorisation()";
const std::string askTracking = "tracking RequestAuthorisation()";
const std::string askConsent = "consent jp.velumio.UMP.Show()";

// Calls are handed out once, so a second look shows just what has been asked since the last one.
std::vector<std::string> questions(ServicesFixture& phone)
{
    return phone.callsWith({"RequestAuthorisation", "UMP.Show"});
}

TEST(OptIn, AsksWhatIsOpenInOrderOnLeavingTheTitleAndAlwaysEnds)
{
    const std::string zero{native::tracking::zeroIdentifier};
    const struct {
        std::vector<std::string> standIns;
        // The consent form is missing from this list where tracking is refused, or where consent
        // fails or is absent.
        std::vector<std::string> asked;
        // A failed tracking request gives no identifier but still leads on to the consent form; a
        // refusal gives zeroIdentifier and ends the chain with canRequestAds false.
        AdSetup result;
    } cases[] = {
        {{}, {askPush, askTracking, askConsent}, {"stand-in-idfa", true}},
        {{"push=refuse", "consent=refuse"}, {askPush, askTracking, askConsent}, {"stand-in-idfa", false}},
        {{"tracking=refuse"}, {askPush, askTracking}, {zero, false}},
        {{"push=fail", "tracking=fail"}, {askPush, askTracking, askConsent}, {std::nullopt, true}},
        {{"push=decided", "tracking=decided"}, {askConsent}, {"stand-in-idfa", true}},
        {{"consent=fail"}, {askPush, askTracking}, {"stand-in-idfa", false}},
        {{"consent=absent", "push=absent"}, {askTracking}, {"stand-in-idfa", false}},
    };
    for (const Phone kind : {Phone::ios, Phone::android}) {
        for (const auto& [standIns, asked, result] : cases) {
            SCOPED_TRACE(testing::PrintToString(standIns));
            ServicesFixture phone{kind, standIns};
            Services& services = phone.launch();
            phone.wait(2);
            EXPECT_THAT(questions(phone), IsEmpty());
            EXPECT_FALSE(services.optIn.optInCompleted());

            phone.leaveTitle();
            // Leaving a second time must ask nothing again: asked holds each question once, and
            // ElementsAre admits a single setup.
            phone.leaveTitle();
            EXPECT_EQ(questions(phone), asked);
            EXPECT_THAT(phone.adSetups, ElementsAre(result));
            EXPECT_TRUE(services.optIn.optInCompleted());
        }
    }
}

TEST(OptIn, WithNothingToAskItEndsAtOnceAndAgainWithTheIdentifier)
{
    ServicesFixture phone{Phone::ios, {"push=decided", "tracking=decided", "consent=decided"}};
    phone.launch();
    phone.tick(3);
    // No question is open, so the ads are set up without leaveTitle(): first with no identifier,
    // then again once it is known.
    EXPECT_THAT(phone.adSetups, ElementsAre(AdSetup{std::nullopt, true}, AdSetup{"stand-in-idfa", true}));

    ServicesFixture desktop{Phone::none};
    desktop.launch();
    // A second has 24 ticks, and the desktop's identifier arrives with the last of them, so 23
    // still show one setup.
    desktop.tick(23);
    EXPECT_THAT(desktop.adSetups, ElementsAre(AdSetup{std::nullopt, true}));
    desktop.tick(1);
    desktop.leaveTitle();
    EXPECT_THAT(desktop.adSetups, ElementsAre(AdSetup{std::nullopt, true}, AdSetup{"dummy-idfa", true}));
}

TEST(OptIn, AQuestionThatComesDueWhileAwayWaitsForTheReturn)
{
    ServicesFixture phone{Phone::ios, {"push=hold"}};
    Services& services = phone.launch();
    phone.leaveTitle();
    // The push question is open when the application goes away. Its answer is handled in the
    // background, as Register() shows, but the tracking question is held back until onActivate().
    services.onDeactivate();
    phone.world.instructStandIn("push=accept");
    phone.tick(8);
    EXPECT_THAT(phone.callsWith({"RequestAuthorisation", "Register"}),
                ElementsAre(askPush, "push Register()"));

    services.onActivate();
    phone.tick(8);
    EXPECT_THAT(questions(phone), ElementsAre(askTracking, askConsent));
}

TEST(OptIn, AConsentFormThatWillNotLoadEndsTheChain)
{
    ServicesFixture phone{Phone::ios};
    phone.launch();
    phone.tick();
    // The instruction comes after the launch and a tick; consent that fails from the start is a
    // case in the table above.
    phone.world.instructStandIn("consent=fail");
    phone.leaveTitle();
    EXPECT_THAT(phone.log, HasSubstr("ErrorCode: internal_error"));
    EXPECT_THAT(phone.adSetups, ElementsAre(AdSetup{"stand-in-idfa", false}));
}

TEST(OptIn, WithoutANetworkTheUpdateBacksOffAndALateResultStillReachesTheAds)
{
    for (const Phone kind : {Phone::ios, Phone::android}) {
        ServicesFixture phone{kind, {"consent=offline"}};
        phone.launch();
        phone.leaveTitle();
        EXPECT_THAT(questions(phone), ElementsAre(askPush, askTracking));

        std::vector<int> retrySeconds;
        for (int second = 1; second <= 100; ++second) {
            phone.wait(1);
            // As each call is handed out once, a retry is noted just in the second in which it was
            // made.
            for (const std::string& call : phone.callsWith({"RequestConsentInfoUpdate"})) {
                EXPECT_THAT(call, HasSubstr(R"(({"tagForUnderAgeOfConsent":false}))"));
                retrySeconds.push_back(second);
            }
        }
        // The gaps are 2, 4, 8, 16, 32 and 32 seconds: they double and then stay at 32.
        EXPECT_THAT(retrySeconds, ElementsAre(1, 3, 7, 15, 31, 63, 95));

        phone.world.instructStandIn("consent=decided");
        // The last attempt was at second 95 and 100 have passed, so the next is due at 127, inside
        // these 32 seconds. Its result sets up the ads again, now with canRequestAds true.
        phone.wait(32);
        EXPECT_THAT(phone.adSetups,
                    ElementsAre(AdSetup{"stand-in-idfa", false}, AdSetup{"stand-in-idfa", true}));
    }
}

} // namespace
} // namespace sorabi::test
