#pragma once

#include "runtime/Clip.h"

#include <vector>

namespace sorabi {

class Main;

/// One place in the sticker book: the sticker, or its dotted outline while it is missing.
class StickerMC {
public:
    StickerMC(Main& main, Clip& cell, int stickerNo);

    int getStickerNo() const { return stickerNo_; }
    Clip& clip() const { return cell_; }
    void scaleChange(double scale);
    /// The player has looked at it: a new sticker loses its mark for good.
    void checknewMark();

private:
    Main& main_;
    Clip& cell_;
    int stickerNo_;
};

/// One page of the sticker book. It starts out hidden, with its cells waiting to appear. Cells count from 1.
class StickerListMC : public Clip {
public:
    static constexpr int ONE_LIST_STICKER_MAX = 16;
    static constexpr int ONE_LINE_MAX = 4;

    StickerListMC(Main& main, int listNo);

    void showAllStickers();
    /// These two do nothing for a cell past the last sticker.
    void startAnimSticker(int cellNo);
    void checkNewMark(int cellNo);
    void standByAnimSticker();

    /// The sticker that was tapped, until the scene clears it.
    int stickerPopCallFlg = 0;

private:
    Clip& cell(int cellNo) const;
    void listenTo(Main& main, StickerMC& sticker);
    void listEnd();

    std::vector<StickerMC> stickers_;
};

} // namespace sorabi
