// The stages are found by their names alone (support/StageTable.h). These tests keep the names honest, so
// that a stage is never left out of random play and walkthroughs for a misspelt folder or a missing class.
#include "support/StageTable.h"
#include "support/GameFixture.h"
#include "support/RuntimeFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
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

// What the select screen, the sticker book and the title call ask the library for, by name: a missing one
// shows the placeholder in its place. The last two stages show a second pair of photos once they are cleared.
TEST(StageTable, EveryStageHasThePicturesTheScreensAskFor)
{
    std::map<std::string, int> stickers;
    std::ifstream rows(sourceDir / "assets/textfile/StickerData.txt");
    std::string line;
    std::getline(rows, line); // the heading
    while (std::getline(rows, line)) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos)
            ++stickers[line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1)];
    }
    RuntimeFixture assets;
    Library& library = assets.runtime.library();
    const int stageCount = int(test::stageTable().size());
    for (const test::StageRow& row : test::stageTable()) {
        SCOPED_TRACE(row.folder());
        std::vector<std::string> names{"STAGE_GREY_BMP_" + row.tag, "TITLE_BMP_" + row.tag,
                                       "TITLE_BMP_" + row.tag + "_1", "TITLE_BMP_" + row.tag + "_2"};
        const int photos = row.no >= stageCount - 1 ? 4 : 2;
        for (int photo = 1; photo <= photos; ++photo)
            names.push_back(fmt::format("STAGE_BMP_{}{}", row.tag, photo));
        EXPECT_GT(stickers[row.tag], 0);
        for (int sticker = 1; sticker <= stickers[row.tag]; ++sticker) {
            names.push_back(fmt::format("{}_STICKER_{}", row.tag, sticker));
            names.push_back(fmt::format("{}_STICKER_{}_DOT", row.tag, sticker));
        }
        for (const std::string& name : names)
            EXPECT_TRUE(library.has(name)) << name;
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
