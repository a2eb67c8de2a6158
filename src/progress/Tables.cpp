/*
 * Turns tab-separated data files into records and answers queries about them by number. Parsing is
 * lazy, and an empty vector marks a table as still unread. Stages and stickers load together: each
 * of the two load functions calls the other, and the checks on their vectors end the recursion.
 * Hints are tied to stages by tag, not by position in their file.
 */
#include "progress/Tables.h"

#include "base/MyUtil.h"
#include "base/Number.h"
#include "base/Str.h"
#include "progress/TextManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace sorabi {
namespace {

/// The file's rows without its header.
MyUtil::Table readRecords(const TextManager& texts, std::string_view fileName, std::size_t columns)
{
    MyUtil::Table rows = MyUtil::textFieldToArrayArray(texts.getLoadText(fileName), "\t", 0, 0);
    // A header plus one record is the least accepted, so `loadStageData` cannot finish its loop
    // with `stages_` still empty.
    if (rows.size() < 2)
        throw DataFileError(fileName, "holds no records");
    for (std::size_t line = 1; line < rows.size(); ++line) {
        if (rows[line].size() < columns)
            throw DataFileError(fileName, fmt::format("needs {} fields in line {}", columns, line + 1));
    }
    rows.erase(rows.begin());
    return rows;
}

int integer(std::string_view field)
{
    return Number::toInt(Number::parse(field));
}

/// Counting from 1; a blank record for a number outside the table.
template <class Record>
const Record& numbered(const std::vector<Record>& records, int number)
{
    // Static, so that the reference returned outlives the call.
    static const Record blank{};
    // `cmp_less_equal` compares the int with the unsigned size without converting either. With 30
    // records, number 30 reads index 29, while 0 and 31 give the blank.
    const bool inside = number >= 1 && std::cmp_less_equal(number, records.size());
    return inside ? records[static_cast<std::size_t>(number - 1)] : blank;
}

} // namespace

void Tables::loadStageData()
{
    if (!stages_.empty())
        return;
    for (const auto& row : readRecords(texts_, "StageData.txt", 10)) {
        stages_.push_back({.tag = row[1],
                           .title = row[2],
                           .tile = integer(row[3]),
                           .firstTile = integer(row[4]),
                           .isMoveBtn = integer(row[5]),
                           .isUpDownBtn = integer(row[6]),
                           .isStartBtn = integer(row[7]),
                           .clearPos = integer(row[8]),
                           .newPos = integer(row[9])});
    }
    // `stages_` is filled by now, so the call back into `loadStageData` returns at once. The
    // stickers go in before the callback, which can then ask for both tables.
    loadStickerNameData();
    if (onStagesParsed)
        onStagesParsed();
    // Set after the callback, so code run from `onStagesParsed` has to take the count from
    // `getStageNum()`.
    maximumStageNum = getStageNum();
}

void Tables::loadStickerNameData()
{
    loadStageData();
    // When this function is the first one called, `loadStageData` has just filled the stickers
    // through its own call to it. Without this check they would be added twice.
    if (!stickers_.empty())
        return;
    const auto rows = readRecords(texts_, "StickerData.txt", 5);
    // Stages form the outer loop, so `stickers_` ends up sorted by stage number wherever the rows
    // stand in the file. The binary searches in `getStickerNum` and `getStickerNo` depend on that
    // order.
    for (int stageNo = 1; stageNo <= getStageNum(); ++stageNo) {
        const std::string& tag = getStageTag(stageNo);
        if (tag == "none" || tag == "NONE")
            continue;
        int localNo = 0;
        for (const auto& row : rows) {
            if (row[1] != tag)
                continue;
            stickers_.push_back({.stageNo = stageNo,
                                 .localNo = ++localNo,
                                 .title = row[2],
                                 .hint = row[3],
                                 .rarity = integer(row[4])});
        }
    }
}

int Tables::getStageNum()
{
    loadStageData();
    return static_cast<int>(stages_.size());
}

const Tables::Stage& Tables::stage(int stageNo)
{
    loadStageData();
    return numbered(stages_, stageNo);
}

const Tables::Sticker& Tables::sticker(int stickerNo) const
{
    return numbered(stickers_, stickerNo);
}

int Tables::getStickerNum(int stageNo) const
{
    return static_cast<int>(std::ranges::equal_range(stickers_, stageNo, {}, &Sticker::stageNo).size());
}

int Tables::getStickerNo(int stageNo, int localNo) const
{
    if (localNo < 1 || localNo > getStickerNum(stageNo))
        return 0;
    // If stage 1 has 4 stickers, the first of stage 2 is at index 4, so local number 3 of stage 2
    // is global number 4 + 3 = 7.
    const auto first = std::ranges::lower_bound(stickers_, stageNo, {}, &Sticker::stageNo);
    return static_cast<int>(first - stickers_.begin()) + localNo;
}

const std::vector<Tables::Hints>& Tables::hintRecords()
{
    if (hints_.empty()) {
        for (const auto& row : readRecords(texts_, "HintData.txt", 2 + maxHints))
            hints_.push_back({.tag = row[1], .texts = {row.begin() + 2, row.begin() + 2 + maxHints}});
    }
    return hints_;
}

const std::vector<std::string>& Tables::hintsOf(int stageNo)
{
    static const std::vector<std::string> none;
    const auto& records = hintRecords();
    const auto found = std::ranges::find(records, getStageTag(stageNo), &Hints::tag);
    return found == records.end() ? none : found->texts;
}

int Tables::getHintNum(int stageNo)
{
    const auto& texts = hintsOf(stageNo);
    // Counts the texts before the first "none": two hints and a "none" give 2, three real hints
    // give 3, and a stage without a record gives 0.
    return static_cast<int>(std::ranges::find(texts, "none") - texts.begin());
}

const std::string& Tables::getHintContent(int stageNo, int hintNo)
{
    return numbered(hintsOf(stageNo), hintNo);
}

int Tables::getHintStageNo(int recordNo)
{
    loadStageData();
    const auto found = std::ranges::find(stages_, numbered(hintRecords(), recordNo).tag, &Stage::tag);
    return static_cast<int>(found - stages_.begin()) + 1;
}

const std::vector<std::vector<double>>& Tables::GetVilsData()
{
    if (virusRows_.empty()) {
        double time = 0;
        for (const auto& row : readRecords(texts_, "VirusData.txt", 3)) {
            // The file holds the gap since the previous row: gaps of 2, 0.5 and 1 are stored as 2,
            // 2.5 and 3.5.
            time += Number::parse(row[2]);
            virusRows_.push_back({Number::parse(row[0]), Number::parse(row[1]), time});
        }
    }
    return virusRows_;
}

std::string Tables::convertNum(int number, int width)
{
    return Str::zeroPadding(number, width);
}

} // namespace sorabi
