/*
 * Picks the starting state of a stage or sticker from its arguments alone, with no stored state.
 */
#include "progress/TestPresets.h"

#include "progress/Pro.h"

namespace sorabi::TestPresets {

int stageState(int testMode, int stageNo)
{
    const bool onFirstPage = stageNo <= Pro::HITOWAKU_MAX;
    switch (testMode) {
    case allGot:
    case allCleared:
        return Tables::STEP_CLEAR;
    case beforeFinale:
        // Stages up to 29 are cleared, 30 is started, and 31 onwards stay locked.
        if (stageNo == 30)
            return Tables::STEP_TAIKI;
        return stageNo < 30 ? Tables::STEP_CLEAR : Tables::STEP_MIKAIHO;
    case sixStarted:
        if (stageNo == 7)
            return Tables::STEP_KAIHO_TAIKI;
        return stageNo < 7 ? Tables::STEP_TAIKI : Tables::STEP_MIKAIHO;
    case Pro::TEST_JIZEN_YOTAKU_MODE:
        return onFirstPage ? Tables::STEP_TAIKI : Tables::STEP_MIKAIHO;
    default:
        // Modes 0 and 1 open the first page; a higher number without a case leaves every stage
        // locked.
        return testMode <= 1 && onFirstPage ? Tables::STEP_KAIHO_TAIKI : Tables::STEP_MIKAIHO;
    }
}

int stickerState(int testMode, int stageNo, int localNo)
{
    // Sticker 3 of stage 22 is left to get, sticker 4 is not, and nothing from stage 26 on is got.
    const bool leftToGet = stageNo > 25 || (stageNo == 22 && localNo <= 3);
    const bool got = testMode == allGot || (testMode == beforeFinale && !leftToGet);
    return got ? Tables::STICKER_STEP_KAIHO : Tables::STICKER_STEP_MIKAIHO;
}

} // namespace sorabi::TestPresets
