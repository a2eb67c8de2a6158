// Every stage that has a class and a folder, cleared at the end by its clear.txt walkthrough. Short by
// default; SORABI_ENDURANCE=N plays N runs of each stage, and SORABI_SEED=S replays the one that a failure
// names.
#include "progress/Tables.h"
#include "support/GameFixture.h"
#include "support/RandomPlayer.h"
#include "support/SaveFolder.h"
#include "support/StageTable.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

namespace sorabi {
namespace {

using nlohmann::json;

/// Runs that once went wrong, by stage.
const std::multimap<int, std::uint64_t> rerun{
    {4, 40004}, // It left the menu closing, where a press on its retry does nothing.
    {5, 50001}, // It left an advertisement over a result that was still opening.
};

/// Random play per run, in frames: long enough to get items, open popups and reach endings.
constexpr long framesOfPlay = 3000;

/// The steps of the walkthrough from where the stage begins again after a retry. Sounds are left out,
/// since a careless player may have turned them off.
std::vector<std::string> stepsAfterRetry(const std::filesystem::path& walkthrough)
{
    std::ifstream in(walkthrough);
    if (!in)
        throw std::runtime_error("there is no walkthrough " + walkthrough.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("play ") || line.starts_with("until scene GameScene")) {
            lines.clear();
            continue;
        }
        if (line.find(" sound ") == std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

struct RandomPlay : testing::TestWithParam<int> {
    json state() { return game->run("state"); }

    bool inStage()
    {
        const json now = state();
        return now["scene"] == "GameScene" && now["stage"].is_object() && now["stage"]["no"] == GetParam();
    }

    /// A careless player may leave for the select screen or the next stage. He comes back.
    void comeBack()
    {
        if (!inStage() && state()["changing"] == false) {
            game->run(fmt::format("open {}", GetParam()));
            game->run("until scene GameScene");
        }
    }

    bool reachable(const std::string& path) { return !game->run("find " + path)["point"].is_null(); }

    bool tapIfReachable(const std::string& path)
    {
        if (!reachable(path))
            return false;
        game->run("tap " + path);
        return true;
    }

    /// What a player does to start the stage again from wherever it was left: dismisses what covers it,
    /// waits out an ending, and retries from its result or from the menu.
    /// Whether the curtain comes down soon after a press on a retry button.
    bool startsAgain()
    {
        for (int tick = 0; tick < 48; ++tick, game->tick())
            if (state()["changing"] == true)
                return true;
        return false;
    }

    void retry()
    {
        int waits = 0;
        for (int attempt = 0; attempt < 200; ++attempt) {
            comeBack();
            const json now = state();
            const std::string front = now["popups"].empty() ? "" : now["popups"].back().get<std::string>();
            // A popup that is still opening or closing takes no taps, unless something else, such as an
            // advertisement, keeps it from going on.
            const bool moving = !front.empty() && now["popupOpened"] == false;
            if (now["changing"] == true || !inStage() || (moving && ++waits % 5 != 0)) {
                game->tick(12);
                continue;
            }
            if (front.empty() && tapIfReachable("scene.headerMC.menuBtn"))
                continue; // Its menu opens.
            if ((front == "ResultPop" && tapIfReachable("ResultPop._dialogMC.resultMC._retryBtn")) ||
                (front == "MenuPop" && tapIfReachable("MenuPop._in.retryBtn"))) {
                if (startsAgain())
                    return;
                continue;
            }
            if (!test::dismissOne(game->session, game->player, attempt))
                game->tick(12);
        }
        FAIL() << "found no way to retry; state " << playtest::toLine(state());
    }

    void clear()
    {
        game->run("until scene GameScene");
        game->run("until step play");
        for (const std::string& line : stepsAfterRetry(test::stageRow(GetParam()).clearing())) {
            try {
                if (!playtest::Words(line).empty())
                    game->run(line);
            } catch (const playtest::Failure& failure) {
                FAIL() << line << ": " << failure.what();
            }
        }
        // The last regular stage records its clear on its thank-you screen and posts no end tag: what
        // counts for every stage is that the clear is recorded.
        const json now = state();
        if (now["ending"].is_null())
            EXPECT_GE(now["stageStates"][GetParam() - 1].get<int>(), Tables::STEP_CLEAR_TAIKI);
        else
            EXPECT_EQ(now["ending"]["tag"], "CLEAR");
    }

    std::optional<GameFixture> game;
};

TEST_P(RandomPlay, NeverCrashesAndCanAlwaysBeCleared)
{
    std::vector<std::uint64_t> seeds;
    for (int run = 0; run < test::enduranceRounds(1); ++run)
        seeds.push_back(10'000 * static_cast<std::uint64_t>(GetParam()) + static_cast<std::uint64_t>(run));
    for (auto [found, end] = rerun.equal_range(GetParam()); found != end; ++found)
        seeds.push_back(found->second);
    if (std::getenv("SORABI_SEED"))
        seeds = {test::seedOr(0)};

    for (const std::uint64_t seed : seeds) {
        SCOPED_TRACE(fmt::format("seed {}; replay with SORABI_SEED={}", seed, seed));
        game.emplace(playtest::SessionOptions{.seed = seed});
        test::RandomPlayer player(game->session, seed, {.leavesForLong = false});
        try {
            game->run(fmt::format("play {}", GetParam()));
            while (player.frames() < framesOfPlay) {
                player.act();
                comeBack();
            }
            retry();
        } catch (const playtest::Failure& failure) {
            FAIL() << "after " << player.frames() << " frames: " << failure.what();
        }
        if (HasFatalFailure())
            return;
        clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, RandomPlay, testing::ValuesIn(test::playableStages()),
                         [](const testing::TestParamInfo<int>& stage) {
                             return fmt::format("Stage{:02}", stage.param);
                         });

} // namespace
} // namespace sorabi
