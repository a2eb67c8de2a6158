// The stages are found by their names alone (support/StageTable.h). These tests keep the names honest, so
// that a stage is never left out of random play and walkthroughs for a misspelt folder or a missing class.
#include "support/StageTable.h"
#include "support/GameFixture.h"
#include "support/RuntimeFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace sorabi {
namespace {

const std::filesystem::path sourceDir = SORABI_SOURCE_DIR;

TEST(StageTable, EveryFolderNamedLikeAStageIsThatOfARowOfTheTable)
{
    std::set<std::string> folders;
    for (const test::StageRow& row : test::stageTable())
        folders.insert(row.folder());
    ASSERT_EQ(folders.size(), 32u);
    const std::regex stageLike(R"(\d+_.*)");
    for (const char* parent : {"assets/stages", "tests/walkthroughs"}) {
        for (const auto& entry : std::filesystem::directory_iterator(sourceDir / parent)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(!std::regex_match(name, stageLike) || folders.contains(name))
                << parent << "/" << name << " names no stage of the table";
        }
    }
}

// Every stage of the table has its class, its folder, its layout and the walkthrough that clears it in random
// play: a lost or misnamed class fails here. (A stage without one would go back to the stage select, below.)
TEST(StageTable, EveryStageHasItsClassFolderLayoutAndClear)
{
    RuntimeFixture assets;
    Library& library = assets.runtime.library();
    for (const test::StageRow& row : test::stageTable()) {
        SCOPED_TRACE(row.folder());
        const std::string layout = "STAGE_" + row.tag;
        if (!row.hasClass()) {
            ADD_FAILURE() << "no src/stage/" << layout << ".cpp";
            continue;
        }
        EXPECT_TRUE(std::filesystem::is_directory(row.assets())) << "it has a class but no folder of assets";
        EXPECT_TRUE(library.has(layout));
        EXPECT_TRUE(std::filesystem::is_regular_file(row.clearing())) << "nothing clears it in random play";
    }
}

TEST(StageTable, AStageWithoutAClassGivesWayToTheStageSelect)
{
    std::vector<int> unbuilt;
    for (const test::StageRow& row : test::stageTable())
        if (!row.hasClass())
            unbuilt.push_back(row.no);
    if (unbuilt.empty())
        GTEST_SKIP() << "every stage has its class";
    GameFixture game;
    for (const int stage : unbuilt) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        game.steps({fmt::format("open {}", stage), "until state scene GameScene",
                    "until scene SelectScene within 48"});
    }
}

} // namespace
} // namespace sorabi
