/*
 * Fills the two cards of the sticker popup, one for a sticker that has been got and one with a
 * hint for a missing one. StickerPanels passes the same number to both, and each sets its own
 * visibility from isStickerGot, so just one of them shows.
 */
#include "menu/StickerPanels.h"

#include "app/Main.h"
#include "kit/BitmapDataMaster.h"
#include "menu/Pictures.h"
#include "progress/Pro.h"
#include "runtime/TextField.h"

#include <fmt/format.h>

namespace sorabi {

bool isStickerGot(Main& main, int stickerNo)
{
    return main.pro().getStickerStat(stickerNo) >= Tables::STICKER_STEP_KAIHO;
}

bool isStickerStageLocked(Main& main, int stickerNo)
{
    return main.pro().checkStageStat(main.tables().getStickerStageNo(stickerNo)) == Tables::STEP_MIKAIHO;
}

void StickerPopInMC::setSticker(int stickerNo)
{
    const Tables& tables = main_.tables();
    panel_.textField("_in._nameTxt").setText(tables.getStickerName(stickerNo));
    panel_.textField("_in._noTxt").setText(stickerNumberText(stickerNo));
    showRarity(panel_.child("_in._rareDisp"), tables.getStickerRarity(stickerNo));
    showCentred(panel_.child("_in._stickerMC"),
                stickerOrStandIn(main_, main_.bitmapDataMaster().getStickerBmp(stickerNo)));
    // Set on each call, so this also undoes an earlier hide().
    panel_.setVisible(isStickerGot(main_, stickerNo));
}

void StickerHintPopInMC::setSticker(int stickerNo)
{
    const Tables& tables = main_.tables();
    panel_.textField("_noTxt").setText(stickerNumberText(stickerNo));
    // At least two digits: stage 7 reads 07.
    panel_.textField("_stageTxt")
        .setText(fmt::format("＜ ステージ {:02} ＞", tables.getStickerStageNo(stickerNo)));
    // While the stage is locked, a notice saying so stands in for the hint.
    panel_.textField("_hintTxt")
        .setText(isStickerStageLocked(main_, stickerNo) ? "まだこのステージは\n開放されていません"
                                                        : tables.getStickerHint(stickerNo));
    panel_.setVisible(!isStickerGot(main_, stickerNo));
}

void StickerPanels::setSticker(int stickerNo)
{
    got.setSticker(stickerNo);
    hint.setSticker(stickerNo);
}

void StickerPanels::setX(double x) const
{
    // Both move, so the position holds whichever of them is showing.
    got.panel().setX(x);
    hint.panel().setX(x);
}

void StickerPanels::hide() const
{
    got.panel().hide();
    hint.panel().hide();
}

} // namespace sorabi
