// The progress model and the save store: first-run defaults, the fill and the pending write.
#include "progress/Pro.h"

#include "base/BaseSharedObject.h"
#include "progress/TestPresets.h"

#include <algorithm>

namespace sorabi {
namespace {

// These four lists are indexed by Tables::getSaveKanriNo(), not by the stage number itself. The
// last three hold a further list for each stage, indexed from 1.
const std::string stageStatesKey = "stageStatArr";
const std::string hintsKey = "hintKaihoArr";
const std::string stickersKey = "stickerKaihoArr";
const std::string stickerHintsKey = "stickerHintKaihoArr";

/// A new save has room for this many stickers in every stage.
constexpr int STICKER_STAGE_MAX = 10;

/// A damaged save may hold any number; the screens only know four.
int knownStickerState(int saved)
{
    // Numbers above the highest known state come down to it, so the sticker stays got. Other
    // unknown values fall back to locked.
    if (saved >= Tables::STICKER_STEP_KAIHO)
        return std::min(saved, Tables::STICKER_STEP_CHECKED);
    return saved == Tables::STICKER_STEP_HINT_KAIHO ? saved : Tables::STICKER_STEP_MIKAIHO;
}

} // namespace

void Pro::createPlayData()
{
    // This comes first because the reads below rely on the defaults being in the store.
    if (store_.get(iniKey).toInt() == 0)
        writeFirstRunDefaults();

    const auto saved = [this](std::string_view key) { return store_.get(key).toInt(); };
    // A damaged volume is pulled into range: 250 loads as 100 and -5 as 0.
    const auto percent = [&](std::string_view key) { return std::clamp(saved(key), 0, 100); };
    tutorialDone_ = saved("tutorial") != 0;
    reviewFlg_ = saved("reviewFlg");
    koukokuFlg_ = saved("koukokuFlg");
    compPopFlg_ = saved("compPopFlg");
    lastStageNo_ = saved("lastStageNo");
    kokutiFlg_ = saved("kokutiFlg");
    isBGMFlg = saved("isBGMFlg");
    isSEFlg = saved("isSEFlg");
    isBGMVol = percent("isBGMVol");
    isMasterVol = percent("isMasterVol");
    isSEVol = percent("isSEVol");
    isStickerFlg = saved("isStickerFlg");

    // A save whose tutorial is already done skips this block, so a test run leaves its last stage
    // and notice flag alone.
    if (TEST_MODE > 0 && !tutorialDone_) {
        tutorialDone_ = true;
        lastStageNo_ = 1;
        kokutiFlg_ = 1;
        store_.set("tutorial", 1);
        store_.set("kokutiFlg", 1);
        store_.flush();
    }
}

void Pro::writeFirstRunDefaults()
{
    // "iniStage" stays 0 here because the number of stages is not known yet. addToPlayData() sees
    // the 0 and writes the per-stage lists.
    for (const char* key : {"op", "ed", "review", "bgmNg", "seNg", "tutorial", "kokutiFlg", "reviewFlg",
                            "koukokuFlg", "compPopFlg", "lastStageNo", "iniStage"})
        store_.set(key, 0);
    for (const char* key : {"isBGMFlg", "isSEFlg", "isStickerFlg"})
        store_.set(key, 1);
    for (const char* key : {"isBGMVol", "isMasterVol", "isSEVol"})
        store_.set(key, 100);
    for (const std::string& key : {stageStatesKey, hintsKey, stickersKey, stickerHintsKey})
        store_.set(key, SaveValue::List{});
    store_.set(iniKey, 1);
    store_.flush();
}

void Pro::needRecords()
{
    // A parse that happens here fills the records through onStagesParsed. If the table had been
    // parsed before that callback was set, no call comes, and the check below does the fill.
    tables_.loadStageData();
    if (!filled_)
        addToPlayData();
}

void Pro::addToPlayData()
{
    // The count has to be set first, as writeFirstLists() and the loop below both run up to it.
    // The first lists in turn must exist before readRecord() reads them.
    STAGE_MAX = tables_.getStageNum();
    if (store_.get("iniStage").toInt() == 0)
        writeFirstLists();
    // A second call must not rebuild the records, or changes not yet written would be replaced by
    // the saved states.
    if (filled_)
        return;
    filled_ = true;
    stages_.assign(1, {});
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo)
        stages_.push_back(readRecord(stageNo));
}

void Pro::writeFirstLists()
{
    store_.set("iniStage", 1);
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        savedEntry(stageStatesKey, stageNo) = TestPresets::stageState(TEST_MODE, stageNo);
        SaveValue& hints = savedEntry(hintsKey, stageNo) = {};
        SaveValue& stickers = savedEntry(stickersKey, stageNo) = {};
        SaveValue& stickerHints = savedEntry(stickerHintsKey, stageNo) = {};
        for (int hintNo = 1; hintNo <= Tables::maxHints; ++hintNo)
            hints.slot(hintNo) = 0;
        // Every stage gets 10 entries whatever its real sticker count; readRecord() reads only as
        // many as the table lists.
        for (int localNo = 1; localNo <= STICKER_STAGE_MAX; ++localNo) {
            stickers.slot(localNo) = TestPresets::stickerState(TEST_MODE, stageNo, localNo);
            stickerHints.slot(localNo) = 0;
        }
    }
    store_.flush();
}

Pro::StageRecord Pro::readRecord(int stageNo) const
{
    const int slot = Tables::getSaveKanriNo(stageNo);
    StageRecord record;
    record.state =
        std::clamp(store_.get(stageStatesKey).at(slot).toInt(), Tables::STEP_MIKAIHO, Tables::STEP_CLEAR);
    for (int hintNo = 1; hintNo <= Tables::maxHints; ++hintNo)
        record.hints[hintNo] = store_.get(hintsKey).at(slot).at(hintNo).toInt() != 0;
    // The filler at index 0 lets local numbers, which start at 1, index the list directly.
    record.stickers.assign(1, Tables::STICKER_STEP_MIKAIHO);
    for (int localNo = 1; localNo <= tables_.getStickerNum(stageNo); ++localNo)
        record.stickers.push_back(knownStickerState(store_.get(stickersKey).at(slot).at(localNo).toInt()));
    return record;
}

/// The stage's entry in one of the saved lists, which grows to hold it.
SaveValue& Pro::savedEntry(const std::string& key, int stageNo)
{
    // This touches only the store's data in memory. Callers must flush it or set writePending_, or
    // the change may never be written.
    SaveValue& list = store_.data[key];
    // A typed vector would turn what we put in it into something else at the next start.
    if (list.listType() != SaveValue::ListType{})
        list = SaveValue::List{list.list()};
    return list.slot(Tables::getSaveKanriNo(stageNo));
}

void Pro::saveRecords()
{
    // Before the fill the records are blank, and must not replace what is saved.
    for (int stageNo = 1; filled_ && stageNo <= STAGE_MAX; ++stageNo) {
        const StageRecord& record = stages_[stageNo];
        savedEntry(stageStatesKey, stageNo) = record.state;
        for (int hintNo = 1; hintNo <= Tables::maxHints; ++hintNo)
            savedEntry(hintsKey, stageNo).slot(hintNo) = record.hints[hintNo] ? 1 : 0;
        for (std::size_t localNo = 1; localNo < record.stickers.size(); ++localNo)
            savedEntry(stickersKey, stageNo).slot(localNo) = record.stickers[localNo];
    }
    // The flush is needed even when the loop was skipped, because values from setSaved() may be
    // waiting in the store.
    store_.flush();
    writePending_ = false;
}

void Pro::_loop()
{
    // However many changes a frame makes, they cost one write here.
    if (writePending_)
        saveRecords();
}

void Pro::setSaved(int& field, std::string_view key, int value)
{
    // Field and store change together, but the write itself waits for the next flush, normally the
    // one from _loop().
    field = value;
    store_.set(key, value);
    writePending_ = true;
}

void Pro::setStickerState(int stickerNo, int state)
{
    needRecords();
    const int stageNo = tables_.getStickerStageNo(stickerNo);
    if (!hasStage(stageNo))
        return;
    const int localNo = tables_.getStickerLocalNo(stickerNo);
    // The record and the store entry are both set, so a flush from elsewhere, such as soundSave(),
    // already carries the new state.
    stages_[stageNo].stickers[localNo] = state;
    savedEntry(stickersKey, stageNo).slot(localNo) = state;
    writePending_ = true;
}

void Pro::setHintKaihoFlg(int stageNo, int hintNo)
{
    needRecords();
    if (!hasHint(stageNo, hintNo))
        return;
    // The record must change too: saveRecords() copies the records over the store, and a stale
    // false would lock the hint again.
    stages_[stageNo].hints[hintNo] = true;
    savedEntry(hintsKey, stageNo).slot(hintNo) = 1;
    events_.sendStageHintEvent(stageNo, hintNo);
    store_.flush();
}

void Pro::soundSave()
{
    store_.set("isBGMFlg", isBGMFlg);
    store_.set("isSEFlg", isSEFlg);
    store_.set("isMasterVol", isMasterVol);
    // Applies the music volume now. stageBGMVol is not stored, so a stage's own volume is back at
    // 100 in a new run.
    StageVolSet();
    store_.set("isBGMVol", isBGMVol);
    store_.set("isSEVol", isSEVol);
    store_.set("isStickerFlg", isStickerFlg);
    store_.flush();
}

} // namespace sorabi
