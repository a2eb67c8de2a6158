/*
 * Works out how the current stage's stickers stand and draws that in a sticker box. stickerMarks
 * is the single source of the marks: fillStickerBox turns them into frames and a count, and the
 * play header uses them too. The stage is the one that the progress data names as last, not a
 * parameter.
 */
#include "play/StickerBox.h"

#include "app/Main.h"
#include "kit/PopUpManager.h"
#include "menu/StickerPop.h"
#include "runtime/TextField.h"

#include <algorithm>

namespace sorabi {

std::array<StickerMark, 6> stickerMarks(Main& main, std::span<const int> justGot)
{
    const int stageNo = main.pro().getLastStageNo();
    const auto markOf = [&](int localNo) {
        // Local numbers start at 1. A stage with 4 stickers gives none for 5 and 6, and their
        // state is never asked for.
        if (localNo > main.tables().getStickerNum(stageNo))
            return StickerMark::none;
        if (main.pro().getStickerStatLocal(stageNo, localNo) < Tables::STICKER_STEP_KAIHO)
            return StickerMark::missing;
        // justGot holds global numbers, so the local one is translated before the search.
        const bool isNew = std::ranges::count(justGot, main.tables().getStickerNo(stageNo, localNo)) > 0;
        return isNew ? StickerMark::justGot : StickerMark::got;
    };

    std::array<StickerMark, 6> marks{};
    for (int localNo = 1; StickerMark & mark : marks)
        mark = markOf(localNo++);
    return marks;
}

void fillStickerBox(Main& main, Clip& box, std::span<const int> justGot)
{
    const auto marks = stickerMarks(main, justGot);
    // The cast relies on StickerMark's values being this box's frame numbers.
    for (int markNo = 1; const StickerMark mark : marks)
        box.clip("chackBox.sticker" + std::to_string(markNo++)).gotoAndStop(static_cast<int>(mark));

    const auto left = std::ranges::count(marks, StickerMark::missing);
    Clip& button = box.clip("stickerNokori");
    button.textField("stickerNokori.stickerNokoriText").setText(std::to_string(left));
    button.setVisible(left > 0);
    button.gotoAndPlay(2);
    box.child("comp").setVisible(left == 0);
}

void openMissingStickers(Main& main, PopUpManager& popups)
{
    const int stageNo = main.pro().getLastStageNo();
    StickerPop& popup = *popups.getPopUp<StickerPop>();
    // The popup is filled before it opens, and stays shut when this gives false.
    if (!popup.setHintStickerArr(stageNo))
        return;
    popup._stickerNo = main.pro().getStageSticker(stageNo).at(1);
    popups.openPopUp<StickerPop>();
}

} // namespace sorabi
