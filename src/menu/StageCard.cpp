/*
 * Fills a frame clip with a stage's number, title, sticker marks and photos, addressing its parts
 * by dotted paths. setStage comes first, because it stores the number by which lettering, marks
 * and photos are looked up. It leaves the photos alone, so the owner then calls showPhotos or
 * showLockedPhoto. The look is set separately and can change again without another setStage.
 */
#include "menu/StageCard.h"

#include "app/Main.h"
#include "kit/BitmapDataMaster.h"
#include "kit/McUtil.h"
#include "menu/Pictures.h"
#include "progress/Pro.h"
#include "runtime/TextField.h"

#include <fmt/format.h>

namespace sorabi {

StageCard::StageCard(Main& main, Clip& contents) : main_(main), contents_(contents)
{
    McUtil::disableTap(contents_);
    McUtil::stopAllMovieClips(contents_);
    for (const auto* name :
         {"kaihoAnimMC", "kaihoAnimMC.box1", "kaihoAnimMC.box2", "stagePhotoMC.box1", "stagePhotoMC.box2"})
        part(name).hide();
}

void StageCard::setStage(int stageNo)
{
    // Stored before the calls below, since showTitlePicture and markStickers read it.
    stageNo_ = stageNo;
    contents_.textField("_stageNoMC._stageNoTxt").setText(std::to_string(stageNo));
    setTitleText(main_.tables().getStageName(stageNo));
    showTitlePicture(Look::resting);
    markStickers(part("_stickerCheckMC"));
    markStickers(part("_stickerCheckMC_not"));
}

void StageCard::setLook(Look look)
{
    // The value of a Look doubles as the frame number: resting stops these clips on frame 1,
    // selected on frame 2.
    for (const auto* name : {"haikeiMC", "_stageNoMC", "_titleMC"})
        part(name).gotoAndStop(static_cast<int>(look));
    showTitlePicture(look);
    showStickerRow(look);
}

void StageCard::setTitleText(std::string title)
{
    contents_.textField("_titleMC.titleText").setText(std::move(title));
}

void StageCard::showTitlePicture(Look look)
{
    // Clearing first keeps letterings from piling up and brings the text back for a stage or look
    // that has none.
    removeTitlePicture();
    if (const auto lettering = main_.bitmapDataMaster().getTitleBmp(stageNo_, static_cast<int>(look))) {
        part("_titleOnMC").add<Bitmap>(lettering);
        contents_.child("_titleMC.titleText").hide();
    }
}

void StageCard::removeTitlePicture()
{
    part("_titleOnMC").removeAllChildren();
    contents_.child("_titleMC.titleText").show();
}

void StageCard::showStickerRow(std::optional<Look> look)
{
    // An empty optional equals neither look, so both rows hide.
    part("_stickerCheckMC_not").setVisible(look == Look::resting);
    part("_stickerCheckMC").setVisible(look == Look::selected);
}

void StageCard::showPhotos()
{
    BitmapDataMaster& pictures = main_.bitmapDataMaster();
    showCentred(part("stagePhotoMC.photo1"), photoOrStandIn(main_, pictures.getStageBmp1(stageNo_)));
    showCentred(part("stagePhotoMC.photo2"), photoOrStandIn(main_, pictures.getStageBmp2(stageNo_)));
    part("stagePhotoMC.padlock").hide();
}

void StageCard::dropPhotos()
{
    part("stagePhotoMC.photo1").removeAllChildren();
    part("stagePhotoMC.photo2").removeAllChildren();
}

void StageCard::showLockedPhoto()
{
    showCentred(part("stagePhotoMC.photo1"), main_.bitmapDataMaster().getStageGreyBmp(stageNo_));
    // The locked view uses a single grey picture, so a second photo from an earlier stage must go.
    part("stagePhotoMC.photo2").removeAllChildren();
    part("stagePhotoMC.padlock").show();
}

void StageCard::markStickers(Clip& row) const
{
    const auto slot = [&row](int number) -> Clip& { return row.clip(fmt::format("sticker{}", number)); };
    const int count = std::min(main_.tables().getStickerNum(stageNo_), STICKER_MAX);
    for (int number = 1; number <= STICKER_MAX; ++number) {
        const bool got = main_.pro().getStickerStatLocal(stageNo_, number) >= Tables::STICKER_STEP_KAIHO;
        slot(number).setVisible(number <= count);
        slot(number).child("_check").setVisible(got);
        slot(number).child("_none").setVisible(!got);
    }
    // The row shifts by the midpoint of its first and last used slots: with these at 10 and 130 it
    // goes to -70. At a count of 0 there is no last slot to measure, and the row keeps its place.
    if (count > 0) // a short row stays in the middle
        row.setX(-(slot(1).x() + slot(count).x()) / 2);
}

} // namespace sorabi
