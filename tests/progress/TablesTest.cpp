/*
 * Checks when the tables parse their tab-separated files, what they read from the shipped ones,
 * how records find their stage and which files are refused. The fixture works on a copy of the
 * shipped files, and a test that overwrites one does so before asking the tables for it, since a
 * successful parse is not repeated.
 */
#include "progress/Tables.h"

#include "progress/TextManager.h"
#include "support/SaveFolder.h"

#include <gtest/gtest.h>

namespace sorabi {
namespace {

/// The shipped data files, of which a test may replace some.
struct DataTables : testing::Test, test::SaveFolder {
    DataTables()
    {
        // Copied into the test's own folder, so that replace leaves the installed files alone.
        std::filesystem::copy(DesktopFiles::builtInstallDirectory() / "textfile/", root / "textfile");
        for (const char* name : {"StageData.txt", "HintData.txt", "StickerData.txt", "VirusData.txt"})
            texts.addFile(name);
    }

    void replace(const char* name, std::string_view content)
    {
        files.write(root / "textfile" / name, content);
        // Writing the file is not enough: the texts have to take it in again before the tables see
        // the new content.
        texts.addFile(name);
    }

    TextManager texts{files};
    Tables tables{texts};
};

TEST_F(DataTables, TheFirstStageGetterParsesOnce)
{
    int parses = 0;
    // Adds one only if the stickers are already counted when the callback runs, so a total of 1
    // proves both a single parse and that order.
    tables.onStagesParsed = [&] { parses += tables.getStickerMax() > 0; };
    // These three do not start the parse and still give zero. The tag asked for next does.
    EXPECT_EQ(tables.getStickerNum(1) + tables.getStickerMax() + tables.maximumStageNum, 0);
    EXPECT_EQ(tables.getStageTag(32), "DREAM");
    EXPECT_EQ(tables.getStageNum(), 32);
    tables.loadStickerNameData();
    EXPECT_EQ(tables.maximumStageNum, 32);
    EXPECT_EQ(tables.getStickerMax(), 134);
    EXPECT_EQ(parses, 1);
}

TEST_F(DataTables, TheShippedFilesHoldEveryStagesHintsAndStickers)
{
    std::string hintCounts;
    std::string stickerCounts;
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
        hintCounts += std::to_string(tables.getHintNum(stageNo));
        stickerCounts += std::to_string(tables.getStickerNum(stageNo));
    }
    // One digit for each stage: stage 1 has two hints, stage 2 has one. The digits of the sticker
    // line add up to 134, the total in the test above.
    EXPECT_EQ(hintCounts, "21232222222333322332332333313333");
    EXPECT_EQ(stickerCounts, "13534534465444445554444445555444");

    EXPECT_EQ(tables.getStageName(9), "浮き輪の上で寝ちゃった");
    EXPECT_EQ(tables.getStageTile(23), 3);
    EXPECT_EQ(tables.getStageTileStandard(21), 2);
    EXPECT_TRUE(tables.getStageIsMoveBtn(21));
    EXPECT_FALSE(tables.getStageIsMoveBtn(22));
    EXPECT_EQ(tables.getStageIsStartBtn(4), 1);
    EXPECT_EQ(tables.getHintContent(4, 3), "銅像にかつらを被せて光を遮ろう。");
    // Stickers are numbered through the stages in turn. Stages 1 to 7 hold 24, so the third of
    // stage 8 is 27.
    EXPECT_EQ(tables.getStickerNo(8, 3), 27);
    EXPECT_EQ(tables.getStickerStageNo(27), 8);
    EXPECT_EQ(tables.getStickerName(27), "ムキムキコアラ");
    EXPECT_EQ(tables.getStickerRarity(27), 3);
    EXPECT_EQ(tables.GetVilsData().size(), 27u);
    EXPECT_EQ(tables.GetVilsData()[3][2], 3.5);

    EXPECT_EQ(tables.getStageTag(33), "");
    EXPECT_EQ(tables.getStickerName(0), "");
}

TEST_F(DataTables, RecordsAreMatchedByTagAndUnknownTagsIgnored)
{
    // The first line is a header. Of the YASAI record only x counts, since "none" ends its hints
    // before y. The blank last line is skipped.
    replace("HintData.txt", "head\r\n1\tNOWHERE\ta\tb\tc\r\n2\tYASAI\tx\tnone\ty\r\n \r\n");
    // Here lone carriage returns end the lines. Numbers follow the order of the stages, not of the
    // file, so NINZIN's "a" of stage 2 becomes sticker 1 ahead of YASAI's "b".
    replace("StickerData.txt", "head\r1\tYASAI\tb\th\t1\r2\tNOWHERE\tc\th\t1\r3\tNINZIN\ta\th\t1");
    EXPECT_EQ(tables.getHintNum(3), 1);
    EXPECT_EQ(tables.getHintContent(3, 1), "x");
    EXPECT_EQ(tables.getHintNum(1), 0);
    EXPECT_EQ(tables.getHintNum(33), 0);
    EXPECT_EQ(tables.getHintStageNo(1), 33);
    EXPECT_EQ(tables.getStickerMax(), 2);
    EXPECT_EQ(tables.getStickerName(1), "a");
}

TEST_F(DataTables, AMissingOrUnusableFileIsAnError)
{
    EXPECT_THROW(texts.addFile("Missing.txt"), DataFileError);
    // A blank file is refused as soon as it is added, while the two stage files below are taken in
    // and fail on the first question.
    EXPECT_THROW(replace("HintData.txt", " \r\n"), DataFileError);
    for (const char* content : {"only a header", "head\n1\tINEMURI\ttoo short"}) {
        replace("StageData.txt", content);
        // The same tables are asked after each replacement, so a failed parse must not pass for a
        // finished one.
        EXPECT_THROW(tables.getStageNum(), DataFileError) << content;
    }
}

} // namespace
} // namespace sorabi
