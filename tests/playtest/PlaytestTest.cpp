/*
 * Checks the command lines that drive a game in tests: which of them fail, where a press lands
 * when something covers its object, how an included file is found and reported, and that asking
 * questions leaves a run unchanged. The Playtest tests take the game fixture as a base and call
 * its commands directly, while the last test builds two games of its own to compare them.
 */
#include "support/GameFixture.h"

#include "host/TemporaryFolder.h"
#include "playtest/Inspect.h"

#include <fstream>

#include <gmock/gmock.h>

namespace sorabi {
namespace {

using nlohmann::json;
using playtest::Failure;

struct Playtest : GameFixture, testing::Test {};

TEST_F(Playtest, StepsFailWhenTheyDoNotHold)
{
    run("play 1");
    // These lines are well formed. They are refused for what stage 1 shows at this moment, not for
    // their spelling, unlike the malformed ones in the next test.
    for (const char* line : {"expect scene TitleScene",
                             "expect popup ResultPop",
                             "expect ending CLEAR",
                             "expect step clear",
                             "expect items 1",
                             "expect item 1",
                             "expect sticker 2",
                             "expect stickers 1 2",
                             "expect shown stage.clear_chara",
                             "expect exists stage.nobody",
                             "expect tappable stage.atari_zentai",
                             "expect frame stage.tap_tish 9",
                             "expect text scene.headerMC._noText x",
                             "expect sound SE_WARAU",
                             "expect call nowhere",
                             "expect state stage.no 2",
                             "expect not step play",
                             "until ending CLEAR within 5",
                             "tap stage.nobody",
                             "tap stage.atari_zentai",
                             "drag 1 stage.atari_slp"})
        EXPECT_THROW(run(line), Failure) << line;
}

TEST_F(Playtest, MalformedLinesFailAndChangeNothing)
{
    run("play 1");
    // The state is compared once after the whole list, so a line such as "tick 1 2" must be
    // refused before it acts on the part that it understood.
    const json before = run("state");
    for (const char* line :
         {"dance", "tick -1", "tick 1.5", "tick 1 2", "down 1", "down nan 1", "open 0", "open 33", "away -1",
          "tree nowhere", "until", "expect luck", "shot /no/such/folder/a.png", "skip ads", "choose",
          "include /no/such/folder/a.txt"})
        EXPECT_THROW(run(line), Failure) << line;
    EXPECT_EQ(run("state"), before);
}

TEST_F(Playtest, APressPointAvoidsWhatCoversTheObject)
{
    run("play 1");
    const json zone = run("find stage.atari_slp");
    const Point centre{zone["point"][0], zone["point"][1]};
    // The cover is 20 by 20 and is moved back by 10 each way, so its middle lies on the point that
    // find gave. The object then has to offer another point and still count as tappable.
    auto& cover = main().root().add<Bitmap>(BitmapData(session.runtime().graphics(), 20, 20, 0));
    cover.setPosition(centre - Point{10, 10});
    EXPECT_NE(run("find stage.atari_slp")["point"], zone["point"]);
    run("expect tappable stage.atari_slp");

    // From the origin, a scale of 100 stretches the cover to 2000 by 2000, which is meant to leave
    // the object no free point to press.
    cover.setPosition({});
    cover.setScale(100);
    EXPECT_THROW(run("tap stage.atari_slp"), Failure);
}

TEST_F(Playtest, FindGivesAnObjectsPlaceApartFromWhatItsArtDoes)
{
    run("play 1");
    DisplayObject* zone = playtest::resolve(main(), "stage.atari_slp");
    ASSERT_NE(zone, nullptr);
    zone->setPosition({123, 456});
    // The scale is changed as well to show that "at" gives the position that was set, whatever the
    // size.
    zone->setScale(2);
    EXPECT_EQ(run("find stage.atari_slp at")["at"], json::array({123, 456}));
}

TEST_F(Playtest, TheSelectScreenIsPagedAndAStageChosenByTaps)
{
    steps({"play 2", "tap scene.headerMC.menuBtn", "until popup MenuPop", "tap MenuPop._in.stageBtn",
           "until scene SelectScene"});
    EXPECT_THROW(run("choose 9"), Failure); // locked, on the second page
    // The refused choice has still turned the page: paging comes before the test whether the stage
    // can be tapped.
    run("expect shown scene.stages.page2");
    run("tick 1500"); // long enough idle for the advertisement overlay
    run("expect shown root.Main.InterAdMC");
    // Stage 2 is open, as the same line succeeds further down. What refuses it here is the overlay
    // on top.
    EXPECT_THROW(run("choose 2"), Failure);
    run("skip adverts");
    run("choose 2");
    run("expect not shown root.Main.InterAdMC");
    steps({"until scene GameScene", "expect state stage.no 2", "expect stickers 1"});
}

TEST_F(Playtest, AnIncludedFileReachesItsStagesOnlyFromTheSelectScreen)
{
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "inner");
    // The include stands on the second line, after a comment line, and the expected "outer.txt:2"
    // shows that comment lines are counted. Its path starts from the folder of outer.txt.
    std::ofstream(folder.path() / "outer.txt") << "# the title is up\ninclude inner/play.txt\n";
    std::ofstream(folder.path() / "inner" / "play.txt") << "play 1\n";
    // Caught by hand because the message matters: it has to name the including line first and then
    // the line of the inner file with the reason.
    try {
        player.run(folder.path() / "outer.txt");
        ADD_FAILURE() << "an included play went past the title";
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("outer.txt:2: include inner/play.txt: "));
        EXPECT_THAT(failure.what(),
                    testing::HasSubstr("play.txt:1: play 1: not so after 1440 ticks; saw \"TitleScene\""));
    }
    run("expect scene TitleScene");
    run("play 1"); // outside the include, as before
}

TEST(PlaytestRuns, TheSameCommandsGiveTheSameRunWhateverIsAsked)
{
    const auto play = [](bool curious) {
        GameFixture game;
        for (const char* line : {"tick 40", "play 1", "tap stage.atari_tish", "tick 50"}) {
            game.run(line);
            if (curious)
                game.steps({"state", "tree", "find scene", "symbol Loading"});
        }
        // Draws right before the screen is taken, so that the compared picture shows the state
        // after the last command.
        game.session.runtime().draw();
        return std::tuple{game.run("state"), game.run("sounds"), game.run("calls"),
                          game.session.runtime().screen()};
    };
    EXPECT_TRUE(play(false) == play(true));
}

} // namespace
} // namespace sorabi
