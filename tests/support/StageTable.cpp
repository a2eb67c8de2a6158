/*
 * Reads the stage table from the source tree once and answers from that copy which stages exist
 * and where their files lie. Every lookup goes through stageTable(), whose first call does the
 * reading. A row derives its paths from its number and tag alone, without checking the disk;
 * playableStages() does that for the assets.
 */
#include "support/StageTable.h"

#include "stage/StageClasses.h"

#include <fmt/format.h>

#include <fstream>

namespace sorabi::test {

namespace {

const std::filesystem::path sourceDir = SORABI_SOURCE_DIR;

std::vector<StageRow> readStageTable()
{
    std::ifstream in(sourceDir / "assets/textfile/StageData.txt");
    if (!in)
        throw std::runtime_error("cannot read the stage table");
    std::vector<StageRow> rows;
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        // For "3\tABC\r", tab is 1 and end 5, so the tag is the 3 characters "ABC". Without a
        // further tab or "\r", end is npos and substr takes the rest.
        const auto end = line.find_first_of("\t\r", tab + 1);
        rows.push_back({.no = std::stoi(line.substr(0, tab)), .tag = line.substr(tab + 1, end - tab - 1)});
    }
    return rows;
}

} // namespace

std::string StageRow::folder() const
{
    return fmt::format("{:02}_{}", no, tag);
}

bool StageRow::hasClass() const
{
    return findStageClass("stage.STAGE_" + tag) != nullptr;
}

std::filesystem::path StageRow::assets() const
{
    return sourceDir / "assets/stages" / folder();
}

std::filesystem::path StageRow::walkthroughs() const
{
    return sourceDir / "tests/walkthroughs" / folder();
}

const std::vector<StageRow>& stageTable()
{
    // Kept until exit, so references from stageRow() stay valid; a read that throws is tried again
    // on the next call.
    static const std::vector<StageRow> rows = readStageTable();
    return rows;
}

const StageRow& stageRow(int no)
{
    for (const StageRow& row : stageTable())
        if (row.no == no)
            return row;
    throw std::out_of_range(fmt::format("the stage table has no stage {}", no));
}

std::vector<int> playableStages()
{
    std::vector<int> stages;
    for (const StageRow& row : stageTable())
        if (row.hasClass() && std::filesystem::is_directory(row.assets()))
            stages.push_back(row.no);
    return stages;
}

} // namespace sorabi::test
