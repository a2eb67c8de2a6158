#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sorabi::test {

/// A row of the stage table, and where the repository keeps that stage. Every stage follows the same names,
/// so that the tests find a new one without a list: its class is src/stage/STAGE_<TAG>.cpp, its assets are in
/// assets/stages/<NN>_<TAG>/, and its walkthroughs in tests/walkthroughs/<NN>_<TAG>/, where clear.txt clears
/// it.
struct StageRow {
    int no = 0;
    std::string tag;

    /// `<NN>_<TAG>`, the name of its folders.
    std::string folder() const;
    bool hasClass() const;
    std::filesystem::path assets() const;
    std::filesystem::path walkthroughs() const;
    /// The walkthrough that clears it.
    std::filesystem::path clearing() const { return walkthroughs() / "clear.txt"; }
};

/// Every row of assets/textfile/StageData.txt, in order.
const std::vector<StageRow>& stageTable();
/// The row of stage `no`; throws for a number outside the table.
const StageRow& stageRow(int no);
/// The numbers of the stages that can be played: those with a class and a folder of assets.
std::vector<int> playableStages();

} // namespace sorabi::test
