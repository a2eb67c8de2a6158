/*
 * Checks the sharing sheet, the outgoing links and the user id through SysUtil, as launched by the
 * fixture. Sharing is judged by chudanFlg, which the fixture raises and lowers when it is told to
 * deactivate and activate; links are judged by the calls that reach the simulated platform.
 */
#include "platform/Image.h"
#include "services/ServicesFixture.h"

namespace sorabi::test {
namespace {

TEST(Share, TheGameIsPausedExactlyWhileASheetIsUp)
{
    ServicesFixture phone{Phone::ios, {"share=hold"}};
    SysUtil& sysUtil = phone.launch().sysUtil;
    sysUtil.openShare("見て！", std::make_shared<Image>(2, 2));
    phone.wait(1);
    EXPECT_TRUE(phone.app.chudanFlg);
    EXPECT_THAT(phone.callsWith({"share "}), ElementsAre("share Share(見て！, <image>, none)"));
    // The held sheet is answered only now, and the pause has to end with it.
    phone.world.instructStandIn("share=accept");
    phone.tick();
    EXPECT_FALSE(phone.app.chudanFlg);

    // A sheet that fails or is turned down must lift the pause too, or the game would stand still
    // for good.
    for (const char* mood : {"share=fail", "share=refuse"}) {
        phone.world.instructStandIn(mood);
        sysUtil.openShare("見て！");
        phone.tick();
        EXPECT_FALSE(phone.app.chudanFlg) << mood;
    }

    ServicesFixture desktop{Phone::none};
    desktop.launch().sysUtil.openShare("見て！");
    EXPECT_FALSE(desktop.app.chudanFlg);
}

TEST(SysUtil, LinksGoToTheirHosts)
{
    ServicesFixture desktop{Phone::none};
    SysUtil& sysUtil = desktop.launch().sysUtil;
    // Changed after the launch: the review and friend links must follow the domain as it is when
    // they are opened.
    desktop.app.settings.domain = "api.example";
    // Throws away what the launch itself has called, so that the list below holds links alone.
    desktop.world.takeCalls();

    sysUtil.openPrivacyPolicy();
    // A language without a page of its own, such as "fr", gets the English one.
    sysUtil.openPrivacyPolicy("fr");
    sysUtil.openReview();
    sysUtil.openLineFriend();
    sysUtil.openContact();
    EXPECT_THAT(desktop.callsWith({""}), ElementsAre("https://web.example/app_p/privacy.html",
                                                     "https://web.example/app_p/privacy_en.html",
                                                     "https://api.example/api_v1/review.php?app_id=254",
                                                     "https://api.example/vl-friend?254-banner"));
}

TEST(SysUtil, TheUserIdIsDrawnOnce)
{
    ServicesFixture desktop{Phone::none};
    // Kept as a string of its own, since the next launch() destroys the services; the id must then
    // come back from the save.
    const std::string id = desktop.launch().sysUtil.getUserId();
    EXPECT_THAT(id, MatchesRegex("[a-zA-Z]{16}"));
    EXPECT_EQ(desktop.launch().sysUtil.getUserId(), id);
}

} // namespace
} // namespace sorabi::test
