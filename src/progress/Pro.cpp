// The progress model's states, counts and prompts. Saving is in ProSaving.cpp, the endings in ProEndings.cpp.
#include "progress/Pro.h"

#include "base/AppState.h"
#include "progress/TestPresets.h"
#include "sound/MySoundManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace sorabi {
namespace {

constexpr int promptFinished = 100;

// Cleared stages at which the prompts fall due.
constexpr int firstAdNoticeAt = 3;
constexpr int reviewAt = 5;
constexpr int secondAdNoticeAt = 8;
constexpr int noticeAt = 30;

constexpr int topSaLimit = 80;
constexpr int widestLayout = 880;
constexpr int tallestLayout = 1270;

// Accepts single steps up to STEP_CLEAR, plus one jump for a stage that is chosen while still in
// STEP_KAIHO_TAIKI. A repeated or backward step is refused, so choosing a cleared stage again does
// not undo its clear.
bool isStepForward(int from, int to)
{
    const bool chosenBeforeShown = from == Tables::STEP_KAIHO_TAIKI && to == Tables::STEP_TAIKI;
    return chosenBeforeShown || (to == from + 1 && to <= Tables::STEP_CLEAR);
}

bool isGot(int stickerState)
{
    return stickerState >= Tables::STICKER_STEP_KAIHO;
}

bool silencesPrompts(int testMode)
{
    return testMode == TestPresets::allGot || testMode == TestPresets::allCleared;
}

} // namespace

// Until the fill, stages_ holds blank records, with index 0 unused so that a stage number is its
// own index. A screen 400 taller than the stage gives a bottom margin of 100 and a top margin cut
// to 80.
Pro::Pro(const AppState& app, BaseSharedObject& store, Tables& tables, MySoundManager& sound,
         ProgressEvents& events)
    : app_(app), store_(store), tables_(tables), sound_(sound), events_(events), stages_(STAGE_MAX + 1)
{
    displayBottomSa_ = (app.displayHeight - AppState::stageHeight) / 4;
    displayTopSa_ = std::min(displayBottomSa_, topSaLimit);
    tables_.onStagesParsed = [this] { addToPlayData(); };
}

Pro::~Pro()
{
    // The callback captures this object, so it must not outlive it in the tables.
    tables_.onStagesParsed = nullptr;
}

bool Pro::hasStage(int stageNo) const
{
    return stageNo >= 1 && std::cmp_less(stageNo, stages_.size());
}

int Pro::checkStageStat(int stageNo) const
{
    return hasStage(stageNo) ? stages_[stageNo].state : Tables::STEP_MIKAIHO;
}

std::vector<int> Pro::checkStageStatAll() const
{
    std::vector<int> states;
    for (const StageRecord& record : stages_)
        states.push_back(record.state);
    return states;
}

void Pro::changeStageStat(int stageNo, int state)
{
    if (hasStage(stageNo) && isStepForward(stages_[stageNo].state, state))
        stages_[stageNo].state = state;
    writePending_ = true;
}

void Pro::setStageSelectNo(int stageNo)
{
    stageSelectNo_ = stageNo;
    setSaved(lastStageNo_, "lastStageNo", stageNo);
    changeStageStat(stageNo, Tables::STEP_TAIKI);
}

int Pro::getLastStageNo()
{
    // A new save says 0, and a damaged one anything. Stage 1 is known to exist without parsing the table.
    if (lastStageNo_ <= 1 || lastStageNo_ > tables_.getStageNum())
        lastStageNo_ = 1;
    return lastStageNo_;
}

int Pro::countCleared(int upToStage) const
{
    int count = 0;
    // Each cleared stage adds 1, as the bool converts to an int. Numbers without a record read as
    // locked and add nothing.
    for (int stageNo = 1; stageNo <= upToStage; ++stageNo)
        count += isCleared(stageNo);
    return count;
}

int Pro::GetNokoriStage() const
{
    // The finale and the bonus stage are left out: with 100 stages and 90 of the first 98 cleared,
    // this gives 8.
    return regularStages() - countCleared(regularStages());
}

int Pro::GetLastStage() const
{
    for (int stageNo = 1; stageNo <= regularStages(); ++stageNo) {
        if (!isCleared(stageNo))
            return stageNo;
    }
    return 0;
}

bool Pro::checkInterConditions(int limit) const
{
    // Unlike GetNokoriStage(), this counts the finale and the bonus stage too.
    return countCleared(STAGE_MAX) >= limit;
}

std::string Pro::getStickerTag(int stickerNo)
{
    needRecords();
    const int stageNo = tables_.getStickerStageNo(stickerNo);
    if (!hasStage(stageNo))
        return {};
    return fmt::format("{}_STICKER_{}", tables_.getStageTag(stageNo), getStickerLocal(stickerNo));
}

int Pro::getStickerStat(int stickerNo) const
{
    const int stageNo = tables_.getStickerStageNo(stickerNo);
    // Before the fill the records have empty sticker lists, so indexing one would read out of
    // bounds. Being const, this method cannot start the fill itself; callers that need real states
    // call needRecords() first.
    if (!filled_ || !hasStage(stageNo))
        return Tables::STICKER_STEP_MIKAIHO;
    return stages_[stageNo].stickers[getStickerLocal(stickerNo)];
}

int Pro::getStickerStatLocal(int stageNo, int localNo)
{
    needRecords();
    return getStickerStat(tables_.getStickerNo(stageNo, localNo));
}

std::vector<int> Pro::getStageSticker(int stageNo) const
{
    std::vector<int> missing{0};
    for (int localNo = 1; localNo <= tables_.getStickerNum(stageNo); ++localNo) {
        const int stickerNo = tables_.getStickerNo(stageNo, localNo);
        // A sticker whose hint is unlocked is in another state and is left out, although it is not
        // got yet.
        if (getStickerStat(stickerNo) == Tables::STICKER_STEP_MIKAIHO)
            missing.push_back(stickerNo);
    }
    return missing;
}

int Pro::getNokoriEndCount(int stageNo)
{
    needRecords();
    // Index 0 of the sticker list is a filler in the locked state, so it does not add to the
    // count.
    return hasStage(stageNo) ? static_cast<int>(std::ranges::count_if(stages_[stageNo].stickers, isGot)) : 0;
}

int Pro::getStickerNum()
{
    needRecords();
    return getStickerGetMAX();
}

int Pro::getStickerGetMAX() const
{
    std::ptrdiff_t count = 0;
    for (const StageRecord& record : stages_)
        count += std::ranges::count_if(record.stickers, isGot);
    return static_cast<int>(count);
}

void Pro::setStickerStatWatch(int stickerNo)
{
    // The sticker should already be got: the former state is not looked at, and
    // STICKER_STEP_CHECKED counts as got everywhere else.
    setStickerState(stickerNo, Tables::STICKER_STEP_CHECKED);
}

void Pro::setStickerHintKaiho(int stickerNo)
{
    // Unlocking its hint must not take away a sticker that is already got.
    needRecords();
    if (!isGot(getStickerStat(stickerNo)))
        setStickerState(stickerNo, Tables::STICKER_STEP_HINT_KAIHO);
}

bool Pro::hasHint(int stageNo, int hintNo) const
{
    // Hints count from 1, and the record's array has one extra element so that maxHints itself is
    // a valid index.
    return hasStage(stageNo) && hintNo >= 1 && hintNo <= Tables::maxHints;
}

bool Pro::getHintKaihoFlg(int stageNo, int hintNo)
{
    needRecords();
    return hasHint(stageNo, hintNo) && stages_[stageNo].hints[hintNo];
}

bool Pro::getReviewTiming() const
{
    return !silencesPrompts(TEST_MODE) && reviewFlg_ == 0 && checkInterConditions(reviewAt);
}

bool Pro::getKoukokuTiming() const
{
    if (silencesPrompts(TEST_MODE) || TEST_MODE == TestPresets::beforeFinale)
        return false;
    // The flag picks the threshold: at 0 the notice is due from 3 cleared stages, at 1 from 8. At
    // 100 neither half matches, which ends the notices.
    return (koukokuFlg_ == 0 && checkInterConditions(firstAdNoticeAt)) ||
           (koukokuFlg_ == 1 && checkInterConditions(secondAdNoticeAt));
}

bool Pro::getCompTiming() const
{
    const bool bonusStageOpen = checkStageStat(STAGE_MAX) != Tables::STEP_MIKAIHO;
    // Due at once while the flag is 0, then a second time at 1 when the bonus stage is no longer
    // locked.
    return !silencesPrompts(TEST_MODE) && (compPopFlg_ == 0 || (compPopFlg_ == 1 && bonusStageOpen));
}

bool Pro::getKokutiTiming()
{
    // The order matters: the exchange runs only once enough stages are cleared, so earlier calls
    // do not use up the one true answer. That mark is not saved, so it lasts as long as this
    // object.
    return checkInterConditions(noticeAt) && !std::exchange(kokutiAnswered_, true);
}

void Pro::setReviewFlg(int value)
{
    setSaved(reviewFlg_, "reviewFlg", value);
}

void Pro::setKoukokuFlg(int value)
{
    // Passing the value that is already stored finishes the prompt, and so does having 8 cleared
    // stages. Passing 1 at flag 0 with 4 cleared stores 1, leaving the second notice to come; with
    // 9 cleared it stores 100, so that the second does not follow right behind the first.
    const bool finished = value == koukokuFlg_ || checkInterConditions(secondAdNoticeAt);
    setSaved(koukokuFlg_, "koukokuFlg", finished ? promptFinished : value);
}

void Pro::setCompPopFlg(int value)
{
    setSaved(compPopFlg_, "compPopFlg", value);
}

void Pro::firstEndKokutiFlg()
{
    setSaved(kokutiFlg_, "kokutiFlg", 1);
}

void Pro::StageVolSet()
{
    // Both volumes are percentages and multiply: a slider at 50 and a stage volume of 40 give 0.2.
    sound_.setBgmVol(isMasterVol * 0.01 * stageBGMVol * 0.01);
}

void Pro::StageVol(double volume)
{
    // The fraction is dropped. soundSave() then applies the new volume through StageVolSet() as
    // well as saving the settings.
    stageBGMVol = static_cast<int>(volume);
    soundSave();
}

void Pro::resetVol()
{
    StageVol(100);
}

int Pro::getStdX() const
{
    // Half the difference between the stage and the visible width, so it is negative when the
    // visible area is the wider one. Widths above 880 count as 880, which keeps edge-aligned items
    // from drifting further out.
    return (AppState::stageWidth - std::min(app_.displayWidth, widestLayout)) / 2;
}

int Pro::getStdY() const
{
    return (AppState::stageHeight - std::min(app_.displayHeight, tallestLayout)) / 2;
}

} // namespace sorabi
