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
    /// Its picture shows a scene of its stage, compiled from that stage's art: it is shown only while its
    /// page is in sight or beside it, and what was compiled for it goes with it.
    void showPicture();
    /// Readies its picture a frame's share at a time, and shows it once it is ready; true when it did.
    bool showPictureInSteps();
    void dropPicture();
    bool pictureShown() const { return pictureShown_; }
    void scaleChange(double scale);
    /// The player has looked at it: a new sticker loses its mark for good.
    void checknewMark();

private:
    Main& main_;
    Clip& cell_;
    int stickerNo_;
    bool got_;
    bool pictureShown_ = false;
    bool preparingPicture_ = false;
};

/// One page of the sticker book. It starts out hidden, with its cells waiting to appear. Cells count from 1.
class StickerListMC : public Clip {
public:
    static constexpr int ONE_LIST_STICKER_MAX = 16;
    static constexpr int ONE_LINE_MAX = 4;

    StickerListMC(Main& main, int listNo);

    void showAllStickers();
    /// Shows or drops the pictures of all of its stickers, which none has at first.
    void setPicturesShown(bool shown);
    /// Readies a step of the picture of one more of its stickers, and shows it once it is ready; false when
    /// all have theirs.
    bool showNextPicture();
    /// These two do nothing for a cell past the last sticker.
    void startAnimSticker(int cellNo);
    void checkNewMark(int cellNo);
    void standByAnimSticker();

    const int listNo;
    /// The sticker that was tapped, until the scene clears it.
    int stickerPopCallFlg = 0;

private:
    Clip& cell(int cellNo) const;
    void listenTo(Main& main, StickerMC& sticker);
    void listEnd();

    std::vector<StickerMC> stickers_;
};

} // namespace sorabi
