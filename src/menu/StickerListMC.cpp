/*
 * Builds one page of the sticker book, wrapping each used cell in a StickerMC that shows a picture
 * or a dotted outline. The constructor binds cells to global sticker numbers, wires their taps,
 * tidies the end of the page and leaves the cells waiting at ANIM_START. A tap is recorded in
 * stickerPopCallFlg for the owner to poll. Pictures come later, all at once or step by step, and
 * can be dropped again.
 */
#include "menu/StickerListMC.h"

#include "app/Main.h"
#include "kit/BitmapDataMaster.h"
#include "kit/MyClickManager.h"
#include "menu/Pictures.h"
#include "progress/Pro.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <fmt/format.h>

namespace sorabi {

namespace {
constexpr double pressScale = 0.9;
}

// got_ is read once here, so a sticker got later shows only on a newly built page. A status from
// STICKER_STEP_KAIHO up counts as got, but only that exact status shows the new mark.
StickerMC::StickerMC(Main& main, Clip& cell, int stickerNo)
    : main_(main), cell_(cell), stickerNo_(stickerNo),
      got_(main.pro().getStickerStat(stickerNo) >= Tables::STICKER_STEP_KAIHO)
{
    cell.textField("_in._noTxt").setText(stickerNumberText(stickerNo));
    cell.child("_in._newMarkMC")
        .setVisible(main.pro().getStickerStat(stickerNo) == Tables::STICKER_STEP_KAIHO);
    cell.child("_in._stickerMC").setVisible(got_);
    cell.child("_in._dotStickerMC").setVisible(!got_);
}

void StickerMC::showPicture()
{
    preparingPicture_ = false;
    if (std::exchange(pictureShown_, true))
        return;
    BitmapDataMaster& pictures = main_.bitmapDataMaster();
    if (got_)
        showCentred(cell_.child("_in._stickerMC._in"),
                    stickerOrStandIn(main_, pictures.getStickerBmp(stickerNo_)));
    else
        showCentred(cell_.child("_in._dotStickerMC._in"),
                    stickerOrStandIn(main_, pictures.getDotStickerBmp(stickerNo_)));
}

bool StickerMC::showPictureInSteps()
{
    if (!pictureShown_ && !main_.bitmapDataMaster().prepareSticker(stickerNo_, !got_)) {
        // Notes that a preparation has begun, so that dropPicture releases it even though no
        // picture has been shown yet.
        preparingPicture_ = true;
        return false;
    }
    showPicture();
    return true;
}

void StickerMC::dropPicture()
{
    // Both flags are cleared, whichever was set; with neither set there is nothing to release.
    const bool held = std::exchange(pictureShown_, false);
    if (!std::exchange(preparingPicture_, false) && !held)
        return;
    cell_.clip("_in._stickerMC._in").removeAllChildren();
    cell_.clip("_in._dotStickerMC._in").removeAllChildren();
    main_.bitmapDataMaster().letGoOfSticker(stickerNo_);
}

void StickerMC::scaleChange(double scale)
{
    cell_.child("_in._stickerMC").setScale(scale);
    cell_.child("_in._dotStickerMC").setScale(scale);
}

void StickerMC::checknewMark()
{
    DisplayObject& mark = cell_.child("_in._newMarkMC");
    // The mark's visibility serves as the state, so repeated calls write the status just once.
    if (mark.visible()) {
        mark.hide();
        main_.pro().setStickerStatWatch(stickerNo_);
    }
}

StickerListMC::StickerListMC(Main& main, int listNo) : Clip(main.library(), "StickerListMC"), listNo(listNo)
{
    setName(fmt::format("page{}", listNo));
    hide();
    // With 40 stickers, page 3 has 32 before it and takes the remaining 8, numbers 33 to 40.
    const int before = (listNo - 1) * ONE_LIST_STICKER_MAX;
    const int count = std::min(main.pro().getStickerMAX() - before, ONE_LIST_STICKER_MAX);
    for (int cellNo = 1; cellNo <= count; ++cellNo)
        stickers_.emplace_back(main, cell(cellNo), before + cellNo);
    // A second loop, because the handlers keep references to the elements, which would dangle if
    // stickers_ grew afterwards.
    for (StickerMC& sticker : stickers_)
        listenTo(main, sticker);
    listEnd();
    standByAnimSticker();
}

Clip& StickerListMC::cell(int cellNo) const
{
    return clip(fmt::format("_stickerMC{}", cellNo));
}

void StickerListMC::listenTo(Main& main, StickerMC& sticker)
{
    MyClickManager& clicks = main.myClickManager();
    sticker.clip().setChildrenTakeTaps(false);
    clicks.addEventListenerDownUp(
        sticker.clip(), [&sticker](const auto&) { sticker.scaleChange(pressScale); },
        [this, &sticker](const auto&) {
            stickerPopCallFlg = sticker.getStickerNo();
            sticker.scaleChange(1);
            sticker.checknewMark();
        });
    clicks.addEventListenerOut(sticker.clip(), [&sticker](const auto&) { sticker.scaleChange(1); });
}

// On the last page, the spare cells go and a short row moves to the middle.
void StickerListMC::listEnd()
{
    const int shown = static_cast<int>(stickers_.size());
    for (int cellNo = shown + 1; cellNo <= ONE_LIST_STICKER_MAX; ++cellNo)
        cell(cellNo).hide();

    // Six stickers leave a row of two: cells 5 and 6 go to -0.5 and +0.5 pitch. A full last row
    // gives 0 and nothing moves. The pitch is read before the moves, because on a page of three or
    // fewer, cell 1 itself is moved.
    const int shortRow = shown % ONE_LINE_MAX;
    const double pitch = cell(2).x() - cell(1).x();
    for (int column = 0; column < shortRow; ++column)
        cell(shown - shortRow + 1 + column).setX((column - (shortRow - 1) / 2.0) * pitch);
}

void StickerListMC::showAllStickers()
{
    for (const StickerMC& sticker : stickers_)
        sticker.clip().gotoAndStop("ANIM_END");
}

void StickerListMC::setPicturesShown(bool shown)
{
    for (StickerMC& sticker : stickers_)
        shown ? sticker.showPicture() : sticker.dropPicture();
}

bool StickerListMC::showNextPicture()
{
    const auto lacking =
        std::ranges::find_if(stickers_, [](const StickerMC& sticker) { return !sticker.pictureShown(); });
    if (lacking == stickers_.end())
        return false;
    // The result is true even if this was only a step of preparation; the next call then finds the
    // same sticker again.
    lacking->showPictureInSteps();
    return true;
}

void StickerListMC::standByAnimSticker()
{
    for (const StickerMC& sticker : stickers_)
        sticker.clip().gotoAndStop("ANIM_START");
}

void StickerListMC::startAnimSticker(int cellNo)
{
    // Only the upper end is checked: cell 0 would make at() throw.
    if (cellNo <= std::ssize(stickers_))
        stickers_.at(cellNo - 1).clip().gotoAndPlay("ANIM_START");
}

void StickerListMC::checkNewMark(int cellNo)
{
    if (cellNo <= std::ssize(stickers_))
        stickers_.at(cellNo - 1).checknewMark();
}

} // namespace sorabi
