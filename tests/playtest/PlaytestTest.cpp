#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace sorabi {
namespace {

using nlohmann::json;
using playtest::Failure;

struct Playtest : GameFixture, testing::Test {};

TEST_F(Playtest, StepsFailWhenTheyDoNotHold)
{
    run("play 1");
    for (const char* line : {"expect scene TitleScene",
                             "expect popup ResultPop",
                             "expect ending CLEAR",
                             "expect step clear",
                             "expect items 1",
                             "expect item 1",
                             "expect sticker 2",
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
    const json before = run("state");
    for (const char* line :
         {"dance", "tick -1", "tick 1.5", "tick 1 2", "down 1", "down nan 1", "open 0", "open 33", "away -1",
          "tree nowhere", "until", "expect luck", "shot /no/such/folder/a.png"})
        EXPECT_THROW(run(line), Failure) << line;
    EXPECT_EQ(run("state"), before);
}

TEST_F(Playtest, APressPointAvoidsWhatCoversTheObject)
{
    run("play 1");
    const json zone = run("find stage.atari_slp");
    const Point centre{zone["point"][0], zone["point"][1]};
    auto& cover = main().root().add<Bitmap>(BitmapData(session.runtime().graphics(), 20, 20, 0));
    cover.setPosition(centre - Point{10, 10});
    EXPECT_NE(run("find stage.atari_slp")["point"], zone["point"]);
    run("expect tappable stage.atari_slp");

    cover.setPosition({});
    cover.setScale(100);
    EXPECT_THROW(run("tap stage.atari_slp"), Failure);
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
        game.session.runtime().draw();
        return std::tuple{game.run("state"), game.run("sounds"), game.run("calls"),
                          game.session.runtime().screen()};
    };
    EXPECT_TRUE(play(false) == play(true));
}

} // namespace
} // namespace sorabi
