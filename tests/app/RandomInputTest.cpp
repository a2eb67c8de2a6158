// Short by default. SORABI_ENDURANCE=200 makes each of the four runs go round that often, a million frames in
// all; SORABI_SEED=S replays the run that a failure names.
#include "progress/Pro.h"
#include "support/GameFixture.h"
#include "support/RandomPlayer.h"
#include "support/SaveFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace sorabi {
namespace {

constexpr long framesPerRound = 1250;

struct RandomInput : testing::TestWithParam<int> {};

TEST_P(RandomInput, LeavesTheGameRunningAndItsSaveWhole)
{
    const std::uint64_t seed = test::seedOr(static_cast<std::uint64_t>(GetParam()));
    SCOPED_TRACE(fmt::format("seed {}; replay with SORABI_SEED={}", seed, seed));
    GameFixture game{{.seed = seed}};
    test::RandomPlayer player(game.session, seed, {});
    const auto start = std::chrono::steady_clock::now();
    int stickers = 0;
    try {
        player.play(test::enduranceRounds(12) * framesPerRound);
        stickers = game.main().pro().getStickerNum();
        game.run("restart");
        game.run("until scene TitleScene");
    } catch (const playtest::Failure& failure) {
        FAIL() << "after " << player.frames() << " frames: " << failure.what();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    RecordProperty("frames", std::to_string(player.frames()));
    RecordProperty("framesPerSecond", std::to_string(static_cast<long>(player.frames() / took.count())));

    // Otherwise the run proves little.
    EXPECT_THAT(player.seen(), testing::IsSupersetOf({"TitleScene", "SelectScene", "GameScene",
                                                      "StickerScene", "ResultPop", "SettingPop"}));
    EXPECT_EQ(game.main().pro().getStickerNum(), stickers);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(1, 5));

} // namespace
} // namespace sorabi
