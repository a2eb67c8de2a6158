/*
 * Builds the result popup's body with its moving parts stopped or hidden, then reveals it in
 * stages. setEnding and setStickers fill it first, startTitleLogoAnim sets it going, and
 * btnVisible brings in the buttons. hasSticker_ carries the outcome of setStickers to the start of
 * the animation.
 */
#include "play/StageResult.h"

#include "app/Main.h"
#include "base/Str.h"
#include "kit/BitmapDataMaster.h"
#include "play/StageClips.h"
#include "runtime/Library.h"
#include "runtime/TextField.h"
#include "sound/SoundMaster.h"

#include <fmt/format.h>

namespace sorabi {

// The prefix and the sound are kept as views, so they must refer to text that outlives the popup,
// as literals do. The list of extra buttons is read here and not kept.
StageResultBase::StageResultBase(Main& application, const Look& look)
    : Clip(application.library(), look.symbol), main(application), animationPrefix_(look.animationPrefix),
      sound_(look.sound), titleMC(clip("_titleMC")), shMC(clip("_shMC")),
      stickerWakuMC(clip("_stickerWakuMC")), basicButtons_{&clip("_retryBtn"), &clip("_stageBtn")}
{
    for (const auto name : look.extraButtons)
        extraButtons_.push_back(&clip(name));
    for (const auto& buttons : {basicButtons_, extraButtons_})
        for (Clip* button : buttons)
            button->hide();

    McUtil::disableTapAll({&titleMC, &shMC});
    for (Clip* part : {&titleMC, &stickerWakuMC}) {
        McUtil::stopAllMovieClips(*part);
        part->hide();
    }
    titleMC.gotoAndStop(2);
}

void StageResultBase::setEnding(std::string_view stageTag, int endingNo)
{
    // Prefix ClearMC_, tag PRIZE and ending 2 give ClearMC_PRIZE_2; if the library lacks that,
    // ClearMC_DEFAULT is used. The animation is added without removing an earlier one, so call
    // this once per popup.
    std::string symbol = fmt::format("{}{}_{}", animationPrefix_, stageTag, endingNo);
    if (!main.library().has(symbol))
        symbol = fmt::format("{}DEFAULT", animationPrefix_);
    McUtil::stopAllMovieClips(shMC.addChild(main.library().create(symbol)));
}

void StageResultBase::setStickers(std::span<const int> stickers, bool anyIsNew)
{
    constexpr Size stickerSize{240, 240};
    constexpr int numberDigits = 3;
    hasSticker_ = !stickers.empty();
    // Leaves before front(), which needs at least one sticker.
    if (!hasSticker_)
        return;

    if (const auto picture = main.bitmapDataMaster().getStickerBmp(stickers.front()))
        stickerWakuMC.child("_stickerMC._in").add<Bitmap>(picture).fitInto(Rect::centred(stickerSize));
    stickerWakuMC.textField("_noMC._noTxt").setText("No." + Str::zeroPadding(stickers.front(), numberDigits));
    stickerWakuMC.child("_multiIconMC").setVisible(stickers.size() > 1);
    stickerWakuMC.textField("_multiIconMC.num").setText(std::to_string(stickers.size()));
    Clip& newMark = stickerWakuMC.clip("_newMarkMC");
    newMark.setVisible(anyIsNew);
    newMark.gotoAndPlay("newmark");
}

void StageResultBase::startTitleLogoAnim()
{
    // Comes before playSE, or it would silence the result's own sound too.
    main.soundMaster().stopSEAll();
    main.soundMaster().playSE(sound_);
    MovieClipStert(titleMC, shMC);
    if (hasSticker_)
        MovieClipStert(stickerWakuMC);
}

void StageResultBase::btnVisible()
{
    for (const auto& buttons : {basicButtons_, extraButtons_})
        for (Clip* button : buttons)
            MovieClipFirstStert(*button);
}

// The extra buttons and the sticker frame are hidden since construction, so forgetting them here
// keeps btnVisible and startTitleLogoAnim from showing them. Call it after setStickers, which sets
// hasSticker_ anew, and only once, as each call lifts the buttons by another 120.
void StageResultBase::keepBasicButtons()
{
    constexpr double freedSpace = 120;
    extraButtons_.clear();
    hasSticker_ = false;
    for (Clip* button : basicButtons_)
        button->setY(button->y() - freedSpace);
}

} // namespace sorabi
