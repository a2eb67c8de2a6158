// The progress model's ending rules: what an end tag awards, unlocks and reports.
#include "progress/Pro.h"

#include "base/BaseSharedObject.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace sorabi {
namespace {

constexpr int tutorialStage = 1;
constexpr int tutorialSticker = 1;

/// The number of "BAD3"; none for any other kind of tag.
std::optional<int> badEndingNumber(std::string_view endTag)
{
    constexpr std::string_view prefix = "BAD";
    if (!endTag.starts_with(prefix))
        return std::nullopt;
    int number = 0;
    const char* end = endTag.data() + endTag.size();
    const auto result = std::from_chars(endTag.data() + prefix.size(), end, number);
    return result.ec == std::errc{} && result.ptr == end ? std::optional{number} : std::nullopt;
}

/// Bad ending n awards the stage's sticker n, but for these.
struct Renumbering {
    std::string_view stageTag;
    int endingNo;
    int localNo;
};
constexpr Renumbering renumberings[] = {
    {.stageTag = "NINZIN", .endingNo = 1, .localNo = 2},
    {.stageTag = "NINZIN", .endingNo = 2, .localNo = 1},
    // Its sticker 3 is one that the stage awards by itself.
    {.stageTag = "AVOID", .endingNo = 3, .localNo = 4},
    // The same endings, with the hero in his sleep mask.
    {.stageTag = "COFFEE", .endingNo = 10, .localNo = 1},
    {.stageTag = "COFFEE", .endingNo = 20, .localNo = 2},
    {.stageTag = "COFFEE", .endingNo = 40, .localNo = 4},
};

int stickerOfBadEnding(std::string_view stageTag, int endingNo)
{
    for (const Renumbering& entry : renumberings) {
        if (entry.stageTag == stageTag && entry.endingNo == endingNo)
            return entry.localNo;
    }
    return endingNo;
}

void insertInOrder(std::vector<int>& numbers, int number)
{
    const auto at = std::ranges::lower_bound(numbers, number);
    if (at == numbers.end() || *at != number)
        numbers.insert(at, number);
}

} // namespace

void Pro::setStickerStatGameScene(int localNo)
{
    needRecords();
    const int stickerNo = tables_.getStickerNo(stageSelectNo_, localNo);
    if (stickerNo == 0)
        return;
    insertInOrder(RESULT_STICKER_ARR, stickerNo);
    if (getStickerStat(stickerNo) >= Tables::STICKER_STEP_KAIHO)
        return;
    stages_[stageSelectNo_].stickers[localNo] = Tables::STICKER_STEP_KAIHO;
    insertInOrder(RESULT_NEW_STICKER_ARR, stickerNo);
    newgetFlg_ = true;
    writePending_ = true;
}

void Pro::setEndFlg(std::string_view endTag)
{
    needRecords();
    if (endTag == "CLEAR")
        applyClear();
    else if (const auto endingNo = badEndingNumber(endTag))
        applyBadEnding(*endingNo);
    unlockBonusStage();
    reportNewStickers();
}

void Pro::applyBadEnding(int endingNo)
{
    const std::string& tag = tables_.getStageTag(stageSelectNo_);
    if (tutorialDone_ || tag == "NINZIN" || tag == "AVOID")
        setStickerStatGameScene(stickerOfBadEnding(tag, endingNo));
}

void Pro::applyClear()
{
    const int stageNo = stageSelectNo_;
    if (tutorialDone_)
        setStickerStatGameScene(tables_.getStickerNum(stageNo));
    // The finale ends on its thank-you screen, without a result to list stickers on.
    if (stageNo == finalStage()) {
        RESULT_STICKER_ARR.clear();
        RESULT_NEW_STICKER_ARR.clear();
    }
    interClearFlg_ = true;
    events_.sendStageClearEvent(stageNo, isCleared(stageNo));

    if (checkStageStat(stageNo) != Tables::STEP_TAIKI)
        return;
    if (stageNo == finalStage())
        interSkip = true;
    changeStageStat(stageNo, Tables::STEP_CLEAR_TAIKI);
    unlockNextStage();
}

void Pro::unlockNextStage()
{
    for (int stageNo = 1; stageNo <= regularStages(); ++stageNo) {
        if (checkStageStat(stageNo) == Tables::STEP_MIKAIHO) {
            changeStageStat(stageNo, Tables::STEP_KAIHO_TAIKI);
            return;
        }
    }
    if (GetNokoriStage() == 0)
        changeStageStat(finalStage(), Tables::STEP_KAIHO_TAIKI);
}

void Pro::unlockBonusStage()
{
    if (getStickerNum() < COMPLETE_KAIHO_CNT)
        return;
    writePending_ = true;
    if (isCleared(finalStage()))
        changeStageStat(STAGE_MAX, Tables::STEP_KAIHO_TAIKI);
}

void Pro::reportNewStickers()
{
    if (RESULT_NEW_STICKER_ARR.empty())
        return;
    writePending_ = true;
    for (const int stickerNo : RESULT_NEW_STICKER_ARR)
        events_.sendEvent("StickerGet", stickerNo);
    for (int stickerNo = 1; stickerNo <= getStickerMAX(); ++stickerNo) {
        if (getStickerStat(stickerNo) == Tables::STICKER_STEP_MIKAIHO)
            return;
    }
    events_.sendEvent("StickerComplete");
}

void Pro::tutorialEnd()
{
    if (tutorialDone_)
        return;
    setStickerState(tutorialSticker, Tables::STICKER_STEP_KAIHO);
    setEndFlg("CLEAR");
    // The stage was chosen before it was unlocked. Only now does it count as started, so that the "CLEAR"
    // which it posts next is an ordinary first clear.
    stages_[tutorialStage].state = Tables::STEP_TAIKI;
    tutorialDone_ = true;
    store_.set("tutorial", 1);
    saveRecords();
}

void Pro::tutorialBadEnd()
{
    if (tutorialDone_)
        return;
    setEndFlg("BAD1");
    setStickerState(tutorialSticker, Tables::STICKER_STEP_KAIHO);
    saveRecords();
}

void Pro::lastStageEnd()
{
    needRecords();
    saveRecords();
    setEndFlg("CLEAR");
}

} // namespace sorabi
