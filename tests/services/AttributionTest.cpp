#include "services/ServicesFixture.h"

namespace sorabi::test {
namespace {

const std::string switchPath = "/tenjin/get_tenjin_stat.php";

std::string postback(const std::string& values)
{
    return "attribution VLMTenjinUpdatePostbackConversionValue(" + values + ", false)";
}

TEST(Attribution, OnlyAPlainYesFromTheServerSwitchesItOn)
{
    // A 1 that arrives with status 500 isn't a yes, and neither is an empty reply.
    for (const LoopbackServer::Reply& reply :
         {LoopbackServer::Reply{.body = "0"}, {}, {.status = 500, .body = "1"}}) {
        ServicesFixture phone{Phone::ios};
        phone.server.reply(switchPath, reply);
        phone.launch();
        phone.leaveTitle();
        EXPECT_THAT(phone.callsWith({"VLMTenjin"}), IsEmpty());
    }
}

TEST(Attribution, WaitsForTheConsentAnswerAndNeverShowsItsKey)
{
    ServicesFixture phone{Phone::ios, {"consent=refuse"}};
    phone.server.reply(switchPath, {.body = "1"});
    // Turns on the log, where the key could show up.
    phone.launch().tenjin.setDebugLogEnabled();
    phone.wait(1);
    EXPECT_THAT(phone.callsWith({"VLMTenjin"}), IsEmpty());

    phone.leaveTitle();
    // A refusal doesn't prevent the connection: the opt-out goes between set-up and connect.
    EXPECT_THAT(phone.callsWith({"VLMTenjin"}),
                ElementsAre("attribution VLMTenjinSetup(<secret>)", "attribution VLMTenjinOptOut()",
                            "attribution VLMTenjinConnect()", postback("1, low")));
    // Proves that the log was written, without which the next check would mean nothing.
    EXPECT_THAT(phone.log, HasSubstr("Tenjin 接続"));
    EXPECT_THAT(phone.log, Not(HasSubstr(phone.app.settings.attributionKey)));
}

TEST(Attribution, AFailedSetUpIsTriedAgain)
{
    ServicesFixture phone{Phone::android, {"attribution=fail"}};
    phone.server.reply(switchPath, {.body = "1"});
    phone.launch();
    phone.leaveTitle();
    // The ads are set up even though attribution failed.
    EXPECT_EQ(phone.adSetups.size(), 1u);
    phone.world.instructStandIn("attribution=accept");
    // Long enough for the second set-up attempt, which now succeeds.
    phone.wait(11);
    EXPECT_THAT(phone.callsWith({"VLMTenjin"}),
                ElementsAre(HasSubstr("Setup"), HasSubstr("Setup"), HasSubstr("Connect")));
}

TEST(Attribution, RevenueAddsUpAcrossRunsAndOnlyChangesArePassedOn)
{
    ServicesFixture phone{Phone::ios};
    phone.server.reply(switchPath, {.body = "1"});
    // Added in a first run that never leaves the title; the second run has to find it in the save.
    phone.launch().tenjin.addAdRevenue(0.005, "USD");
    MyTenjin& tenjin = phone.launch().tenjin;
    phone.leaveTitle();
    // Drops the calls made at the start, so that only those caused by the revenue below are
    // compared.
    phone.world.takeCalls();

    // The two amounts of 0.005 make 0.01 and the value 2. The euros and the NaN cause no call; a
    // NaN that got into the sum would spoil it for good. Another 0.012 leaves the value at 2, and
    // the 45 yen lift it to 28.
    tenjin.addAdRevenue(0.005, "USD");
    tenjin.addAdRevenue(5, "EUR");
    tenjin.addAdRevenue(std::nan(""), "USD");
    tenjin.addAdRevenue(0.012, "USD");
    tenjin.addIapRevenue(45, "JPY");
    EXPECT_THAT(phone.callsWith({"VLMTenjin"}), ElementsAre(postback("2, low"), postback("28, medium")));
}

TEST(Attribution, ConversionTablesChangeAtTheirMinima)
{
    using enum RevenueModel;
    // Includes amounts on both sides of a limit: 0.29 still gives 25 and low, 0.3 gives 26 and
    // medium. Below zero the value is 0, and 99 dollars stay at 63. The same value takes more
    // money when purchases count too: 26 is reached with 1 dollar.
    const std::tuple<RevenueModel, double, int, std::string_view> cases[] = {
        {AD_ONLY, -0.01, 0, "low"},   {AD_ONLY, 0, 1, "low"},       {AD_ONLY, 0.105, 6, "low"},
        {AD_ONLY, 0.29, 25, "low"},   {AD_ONLY, 0.3, 26, "medium"}, {AD_ONLY, 0.7, 56, "high"},
        {AD_ONLY, 0.949, 62, "high"}, {AD_ONLY, 99, 63, "high"},    {AD_IAP, 1, 26, "medium"},
        {AD_IAP, 2, 46, "high"},      {AD_IAP, 7.4, 58, "high"},    {AD_IAP, 17.5, 63, "high"},
    };
    for (const auto& [type, dollars, value, coarse] : cases) {
        EXPECT_EQ(conversionFor(dollars, type).value, value) << dollars;
        EXPECT_EQ(conversionFor(dollars, type).coarse, coarse) << dollars;
    }
}

TEST(AnalyticsService, ImpressionsCountOnlyOnceTheChainHasEnded)
{
    ServicesFixture phone{Phone::android};
    MyFirebase& firebase = phone.launch().firebase;
    // Too early, so it is dropped and not kept for later: only "unit" appears among the calls.
    firebase.logAdImpression("early", "BANNER", "net", 0.5);
    phone.leaveTitle();
    firebase.initialize();
    firebase.logAdImpression("unit", "BANNER", "net", 0.5);
    EXPECT_THAT(phone.callsWith({"InitialiseApp", "LogEvent"}),
                ElementsAre(HasSubstr("InitialiseApp"), HasSubstr(R"("ad_unit_name":"unit","value":0.5)")));
}

} // namespace
} // namespace sorabi::test
