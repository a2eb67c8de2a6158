// Short by default; SORABI_ENDURANCE=200 makes the test go round that often, and SORABI_SEED=S replays the
// round that a failure names.
#include "base/Random.h"
#include "progress/Pro.h"
#include "support/GameFixture.h"
#include "support/RandomPlayer.h"
#include "support/SaveFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sorabi {
namespace {

using List = SaveValue::List;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

/// Values that no game writes, in rows that are whole.
struct HostileValues {
    explicit HostileValues(std::uint64_t seed) : random(seed) {}

    SaveValue scalar()
    {
        static const List scalars{-1,     -2147483648.0, 2147483647, 9.3e18, 1e300, -1e300,
                                  0.5,    "NaN",         "inf",      "",     "-0",  "1e9999",
                                  "\xff", "2025-13-45",  true,       100};
        return scalars[static_cast<std::size_t>(random.range(0, static_cast<int>(scalars.size()) - 1))];
    }

    /// A scalar, an enormous text, or a list far too long or too short, whose elements may be lists again.
    SaveValue any()
    {
        switch (random.range(0, 7)) {
        case 0:
            return std::string(static_cast<std::size_t>(random.range(100'000, 2'000'000)), '9');
        case 1: {
            List list(static_cast<std::size_t>(random.range(200, 5000)));
            for (SaveValue& element : list)
                element = scalar();
            return list;
        }
        case 2:
        case 3: {
            List list(static_cast<std::size_t>(random.range(0, 40)));
            for (SaveValue& element : list)
                element = random.range(0, 1) == 0
                              ? scalar()
                              : List(static_cast<std::size_t>(random.range(0, 40)), scalar());
            return list;
        }
        default:
            return scalar();
        }
    }

    /// Every row of a save replaced, and rows added that the game never knew.
    SaveData spoil(SaveData data)
    {
        for (auto& [key, value] : data)
            if (random.range(0, 3) > 0)
                value = any();
        for (int count = random.range(0, 20); count > 0; --count)
            data[fmt::format("unknown{}", random.range(0, 1'000'000))] = any();
        return data;
    }

    Random random;
};

struct HostileSave : testing::Test {
    /// Lets the game write a save of its own, and gives its rows.
    SaveData gameSave()
    {
        {
            GameFixture game{{.game = {.dataDir = folder.root}}};
            game.steps({"play 2", "tap stage.atari_speaker", "tick 48"});
            game.session.close();
        }
        SaveData data = folder.restart().data;
        folder.quit();
        return data;
    }

    void write(const SaveData& data)
    {
        MySqlLite& store = folder.restart();
        store.data = data;
        ASSERT_TRUE(store.flush());
        folder.quit();
        std::filesystem::remove(folder.backup);
    }

    test::SaveFolder folder;
};

TEST_F(HostileSave, TheGameStartsOnItAndShowsEveryScreenWithValuesItKnows)
{
    const SaveData good = gameSave();
    ASSERT_TRUE(good.contains("stageStatArr"));
    // After the seeded rounds, those that once went wrong: 111 opened the prompts of a finished game, whose
    // buttons are the player's answers.
    std::vector<std::uint64_t> seeds;
    for (int round = 1; round <= test::enduranceRounds(4); ++round)
        seeds.push_back(static_cast<std::uint64_t>(round));
    seeds.push_back(111);
    if (std::getenv("SORABI_SEED"))
        seeds = {test::seedOr(0)};

    for (const std::uint64_t seed : seeds) {
        SCOPED_TRACE(fmt::format("seed {}; replay with SORABI_SEED={}", seed, seed));
        HostileValues hostile(seed);
        write(hostile.spoil(good));

        GameFixture game{{.game = {.dataDir = folder.root}, .seed = seed}};
        test::RandomPlayer player(game.session, seed, {.leavesForLong = false});
        nlohmann::json shown;
        int stickers = 0;
        try {
            game.steps({"until scene TitleScene", "open 3", "until scene GameScene", "until step play"});
            ASSERT_TRUE(test::pressThrough(game.session, game.player, "scene.headerMC.menuBtn"));
            game.steps({"until popup MenuPop", "tap MenuPop._in.stageBtn", "until scene SelectScene",
                        "tick 140"}); // Its cards come in.
            ASSERT_TRUE(test::pressThrough(game.session, game.player, "scene._headerMC._stickerBtn"));
            game.steps({"until scene StickerScene"});
            player.play(1200);
            shown = game.run("state");
            stickers = game.main().pro().getStickerMAX();
            game.steps({"restart", "until scene TitleScene"});
        } catch (const playtest::Failure& failure) {
            FAIL() << failure.what();
        }

        EXPECT_THAT(shown["stageStates"].get<std::vector<int>>(), Each(AllOf(Ge(0), Le(5))));
        EXPECT_THAT(shown["stickers"].get<std::vector<int>>(), Each(AllOf(Ge(1), Le(stickers))));
    }
}

} // namespace
} // namespace sorabi
