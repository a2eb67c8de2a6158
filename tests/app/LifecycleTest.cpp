/*
 * Checks what the application does when it is suspended, resumed, restarted or closed, and what it
 * has saved by then. The steps move a simulated clock with "away", so long absences cost no real
 * time. The pause logic, the save and the log are then compared with the length and the cause of
 * the absence. Further tests cover a first start, a damaged save and the screen's measurements.
 */
#include "FrameFixture.h"
#include "ads/AdManager.h"
#include "app/MainShori.h"
#include "host/DesktopSystem.h"
#include "progress/Pro.h"
#include "save/SqlConnection.h"

#include <fstream>

namespace sorabi {
namespace {

using testing::ElementsAre;

struct AppLifecycle : FrameFixture, testing::Test {
    AppLifecycle()
    {
        changeTo(SelectScene);
        tick(10 * 24); // Advertisements load.
        story.clear();
    }

    // Reads the value from the running application's store, not from the file on disk.
    int saved(std::string_view key) { return main().so().get(key).toInt(); }
};

TEST_F(AppLifecycle, AShortAbsenceEndsInTheResumeInterstitial)
{
    // One second short of the 900 at which the game reboots.
    steps({"suspend", "away 899", "resume"});
    EXPECT_THAT(story, ElementsAre("SelectScene pause", "SelectScene resume"));
    EXPECT_EQ(logged("静止インステ開始。 区分: Chudan"), 1);
    EXPECT_EQ(session.runtime().frameRate(), 24);
}

TEST_F(AppLifecycle, FifteenMinutesAwayRebootToTheTitleHoweverOftenTheWindowReportsThem)
{
    // The second report comes in the middle of the absence and must not restart its measurement:
    // 500 and 400 add up to exactly the 900 that trigger the reboot.
    steps({"suspend", "away 500", "suspend", "away 400", "resume", "until scene TitleScene"});
    EXPECT_EQ(logged("インステ開始"), 0);
    EXPECT_EQ(main().fps, 24);
}

TEST_F(AppLifecycle, OnlyTheGameEndsItsOwnPauseAndNothingFollowsIt)
{
    // This pause is the game's own, so the system's resume may not end it, and the 1000 seconds
    // away neither reboot the game nor bring an interstitial.
    main().mainShori().deactivate();
    steps({"suspend", "away 1000", "resume", "expect state paused true"});
    main().mainShori().activate();
    steps({"expect state paused false", "expect scene SelectScene"});
    EXPECT_EQ(logged("インステ開始"), 0);

    // An ordinary pause must work again after the game's own, ending with the resume.
    steps({"suspend", "resume", "expect state paused false"});
}

TEST_F(AppLifecycle, APauseReturnsOnlyOnceTheSaveIsOnTheDisk)
{
    steps({"away 100", "suspend"});
    // Read at once, as the system may end a paused game at once.
    SqlConnection save{session.dataDir() / "sorabiDB.db", SqlConnection::Mode::inspect};
    // No frame runs between the suspend and this query, so the value must already have been
    // written when suspending returned.
    const auto rows = save.run("SELECT value FROM etc_data_sorabi WHERE key = 'System.LastLaunch'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("value"), main().so().get("System.LastLaunch").toText());
}

TEST_F(AppLifecycle, PlayTimeCountsWholeSecondsAndIgnoresAClockSetBack)
{
    // Brings the saved total up to date, so that what follows is measured from a known point.
    steps({"suspend", "away 100", "resume"});
    const int before = saved("System.PlayTimeSec");
    steps({"away 90.9", "suspend", "resume"});
    // The fraction of 90.9 seconds is dropped, and the step back of one hour adds nothing instead
    // of being subtracted, which leaves an increase of exactly 90.
    session.clock().setNow(session.clock().now() - std::chrono::hours{1});
    run("restart");
    EXPECT_EQ(saved("System.PlayTimeSec"), before + 90);
}

TEST_F(AppLifecycle, ExitLogsEndsWithZeroAndSavesWhatWasPendingEvenWhilePaused)
{
    main().tables().getStageNum();
    main().mainShori().deactivate();
    main().pro().changeStageStat(9, Tables::STEP_KAIHO_TAIKI);
    EXPECT_EQ(session.close(), 0);
    // Closing again gives the same code but must not run the exit a second time; the log line is
    // counted below.
    EXPECT_EQ(session.close(), 0);
    EXPECT_EQ(logged("[Main] exitCallback() @ アプリ終了。"), 1);

    session.restart();
    main().tables().getStageNum();
    EXPECT_EQ(main().pro().checkStageStat(9), Tables::STEP_KAIHO_TAIKI);
}

TEST(StartUp, ANewPlayerIsMarkedAndTheOldSoundSwitchIsKept)
{
    FrameFixture game;
    EXPECT_EQ(game.main().so().get("System.EventUserKubun").toInt(), 1);
    // Any saved value other than a plain switch must still load: 5 comes back as 1.
    game.main().setSoundNg(5);
    game.steps({"restart", "until scene TitleScene"});
    EXPECT_EQ(game.main().soundNg(), 1);
}

TEST(StartUp, AGarbageSaveShowsThePanelAndSparesTheBackup)
{
    const TemporaryFolder folder;
    const playtest::SessionOptions options{.game = {.dataDir = folder.path()}};
    // The temporary fixture ends with this statement, so its session is over before the save is
    // overwritten.
    GameFixture(options).steps({"open 1", "until scene GameScene"});
    std::ofstream(folder.path() / "sorabiDB.db")
        << "This is no database, but it is long enough to be read as one.";

    // Starting on the garbage, and restarting, must leave the backup as the first session made it.
    GameFixture(options).steps({"until scene TitleScene", "expect shown root.saveErrorPanel", "restart"});

    // Puts the backup in the place of the damaged save, so the last start depends on the backup's
    // content.
    std::filesystem::rename(folder.path() / "sorabiDB_BACKUP.db", folder.path() / "sorabiDB.db");
    EXPECT_FALSE(GameFixture(options).main().pro().getTutorialFlg());
}

TEST(StartUp, AnIphoneStaysAwakeExceptWhilePaused)
{
    FrameFixture game({.width = 1170, .height = 2532, .phone = OutsideWorld::Phone::ios});
    // The cast to a reference throws if the session runs on another system class, so a wrong setup
    // fails here.
    const auto& system = dynamic_cast<DesktopSystem&>(game.session.system());
    EXPECT_TRUE(system.keepsAwake() && system.hasAmbientAudio());
    EXPECT_EQ(game.main().displayHeight, AppState::displayHeightMax);
    game.run("suspend");
    EXPECT_FALSE(system.keepsAwake());
    game.run("resume");
    EXPECT_TRUE(system.keepsAwake());
}

TEST(ScreenMetrics, TheVisibleAreaFollowsTheScreensShape)
{
    struct Case {
        Size screen;
        int width, height;
        double uncappedHeight, scale;
    };
    // For 1080 by 2400 the width is 640, the scale 1080 / 640 = 1.6875 and the height 2400 /
    // 1.6875 = 1422, which is capped at 1270 and sets kuroobiFlg. The 750 by 1334 screen gives
    // 1138 and stays uncapped. The squarer 1536 by 2048 gets a width of 840, and the wide screen
    // keeps its size at scale 1.
    for (const Case& each :
         {Case{{1080, 2400}, 640, 1270, 1422, 1.6875}, Case{{750, 1334}, 640, 1138, 1138, 1.171875},
          Case{{1536, 2048}, 840, 1120, 1120, 1536 / 840.0}, Case{{2240, 1120}, 2240, 1120, 1120, 1}}) {
        const auto screen = ScreenMetrics::measure(each.screen, each.screen, true);
        EXPECT_EQ(screen.displayWidth, each.width);
        EXPECT_EQ(screen.displayHeight, each.height);
        EXPECT_EQ(screen.originalDisplay.height, each.uncappedHeight);
        EXPECT_DOUBLE_EQ(screen.screenScale, each.scale);
        EXPECT_EQ(screen.kuroobiFlg, each.height != each.uncappedHeight);
    }
    // The same screen as in the first case, but with a lower cap than the 1270 there.
    EXPECT_EQ(FrameFixture({.width = 1080, .height = 2400}).main().displayHeight, 1120) << "on the desktop";
}

} // namespace
} // namespace sorabi
