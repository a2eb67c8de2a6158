#pragma once

#include "menu/MenuPopUp.h"
#include "menu/StickerPanels.h"

#include <vector>

namespace sorabi {

/// Shows one sticker of a list at a time, or how to get it. Its owner chooses the list and `_stickerNo`,
/// opens it, and polls the three requests. Sticker numbers are global.
class StickerPop : public MenuPopUp {
public:
    explicit StickerPop(Main& application);

    /// Pages through every sticker of the book.
    void setStickerArr();
    /// Pages through these, in this order.
    void setStickerArr(std::vector<int> stickers) { STICKER_NO_ARR = std::move(stickers); }
    /// Pages through the stage's missing stickers, without the go-to-stage button. False if there are none.
    bool setHintStickerArr(int stageNo);

    void _open() override;
    void _close() override;
    void play_loop() override;

    /// The sticker to open on; while paging, the one shown.
    int _stickerNo = 0;

    // Requests. The owner clears each after acting on it.
    int openShareFlg = 0;      ///< The sticker to share.
    int moveNo = 0;            ///< The sticker that paging has reached.
    bool moveCheckFlg = false; ///< A page step has happened.

private:
    enum Button { backdrop = 1, left, right, share, goToStage, close };

    void onButton(int code) override;
    /// The sticker before (-1) or after (1) the shown one, if the list has one.
    std::optional<int> neighbour(int step) const;
    void showButtons();
    void startSlide(int step);
    void slide();

    std::vector<int> STICKER_NO_ARR;
    bool hintFlg = false;
    StickerPanels shown_;
    StickerPanels incoming_;
    int slideStep_ = 0; ///< The side from which the incoming cards come; 0 while nothing slides.
    int moveCnt = 0;
};

} // namespace sorabi
