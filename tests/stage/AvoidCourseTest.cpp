// Stage 28's dodging game, watched tick by tick through a whole game in which every leaf is caught: when the
// objects come up, how fast they rise as the clock runs down, and on which tick the game ends.

#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sorabi {
namespace {

struct Watched {
    std::string path;
    std::optional<int> spawnTick;
    double lastY = 0;
};

TEST(AvoidCourse, ObjectsComeUpOnTheirTicksAndTheLastTenSecondsSpeedUpToAboutTwentyOne)
{
    GameFixture game;
    game.steps({"play 28", "until frame stage.pop_in 14 within 40", "tap stage.hitArea_okBtn",
                "until playing stage.countDown_start within 30",
                "until not shown stage.countDown_start within 100"});
    // From here on, game tick 0: the countdown has just ended. The lane changes of a game that dodges
    // everything, as presses on the lane zones before the tick.
    const std::map<int, std::string> laneTaps{
        {60, "160 560"},  {150, "480 560"}, {212, "160 560"}, {330, "480 560"}, {495, "160 560"},
        {544, "480 560"}, {575, "160 560"}, {612, "480 560"}, {648, "160 560"}, {686, "480 560"}};
    std::vector<Watched> objects;
    for (const char* lane : {"objectRight", "objectLeft"})
        for (int n = 1; n <= 14; ++n)
            objects.push_back({"stage." + std::string(lane) + std::to_string(n)});

    std::vector<int> spawnTicks;
    std::map<int, double> rise; // by tick: how far the newest object rose on it
    std::optional<int> endTick;
    Watched* newest = nullptr;
    for (int tick = 0; tick <= 730; ++tick) {
        if (tick > 0) {
            if (const auto tap = laneTaps.find(tick); tap != laneTaps.end()) {
                game.run("down " + tap->second);
                game.run("up");
            }
            game.tick();
        }
        for (Watched& object : objects) {
            // Its place, not its drawing, which sways as it rises.
            const nlohmann::json found = game.run("find " + object.path + " shown at");
            const double y = found["at"][1].get<double>();
            // A caught leaf leaps to the top as it is hidden; that is no rise.
            if (&object == newest && object.spawnTick < tick && found["shown"] == true)
                rise[tick] = object.lastY - y;
            if (!object.spawnTick && found["shown"] == true) {
                object.spawnTick = tick;
                newest = &object;
                if (spawnTicks.empty() || spawnTicks.back() != tick)
                    spawnTicks.push_back(tick);
            }
            object.lastY = y;
        }
        if (!endTick && game.run("find stage.countDown_finish playing")["playing"] == true)
            endTick = tick;
    }

    // Entry 8 of both lists is empty, and the spawn due at 706 reads past them.
    EXPECT_EQ(spawnTicks, (std::vector<int>{0, 60, 120, 180, 240, 300, 360, 480, 521, 558, 595, 632, 669}));
    EXPECT_EQ(endTick, 721);
    EXPECT_EQ(game.run("find stage.countLeaf.countLeafText text")["text"], "0");

    // The speed of a tick is the one left by the clock of the tick before.
    EXPECT_NEAR(rise.at(400), 7.0, 0.01);
    EXPECT_NEAR(rise.at(457), 7.0, 0.01);  // the second at 11 speeds up alone,
    EXPECT_NEAR(rise.at(481), 11.8, 0.01); // 24 steps of 0.2 up to the warning at 10,
    EXPECT_NEAR(rise.at(528), 21.2, 0.01); // then 47 more, as summed in double precision,
    EXPECT_NEAR(rise.at(715), 21.2, 0.01); // and no more to the end of the game.
    double fastest = 0;
    for (const auto& [tick, distance] : rise)
        fastest = std::max(fastest, distance);
    EXPECT_NEAR(fastest, 21.2, 0.01);
}

} // namespace
} // namespace sorabi
