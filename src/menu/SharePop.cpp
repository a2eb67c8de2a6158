/*
 * Shows one stage or sticker for sharing, and keeps a second layout, the poster, from which the
 * shared image is drawn. The popup must be opened first and then given its subject through
 * setStage or setSticker, because opening hides the parts of both kinds and each setter shows only
 * its own. Both setters end in setCaption, which builds the text, and the share button sends that
 * text with a fresh drawing of the poster.
 */
#include "menu/SharePop.h"

#include "app/Main.h"
#include "kit/BitmapDataMaster.h"
#include "menu/Pictures.h"
#include "progress/Tables.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "services/SysUtil.h"

#include <fmt/format.h>

namespace sorabi {

namespace {
constexpr int imageWidth = 800;
constexpr int imageHeight = 600;
constexpr Argb white = 0xffffffff;
} // namespace

SharePop::SharePop(Main& application)
    : MenuPopUp(application, "SharePop"), poster_(clip("_in._satueiSetMC")),
      screenCard_(main, clip("_in._stageMatomeMC._stageMC")),
      posterCard_(main, poster_.clip("_satueiStageMC._stageMC"))
{
    addButton("_in._closeBtn", close);
    addButton("_in._shareBtn", share);
}

void SharePop::_open()
{
    MenuPopUp::_open();
    for (const auto* name : {"_in._stageMatomeMC", "_in._stagenoTxt", "_in._stickerMC"})
        child(name).hide();
    for (const auto* name : {"_satueiStageMC", "_satueiStickerMC"})
        poster_.child(name).hide();
}

void SharePop::setStage(int stageNo)
{
    // The same stage goes on two cards, one on screen and one on the poster, so that the poster's
    // can be changed alone below.
    for (StageCard* card : {&screenCard_, &posterCard_}) {
        card->setStage(stageNo);
        card->setLook(StageCard::Look::resting);
        card->showPhotos();
    }
    // The bonus stage keeps its secrets from those who see the shared picture.
    const bool bonusStage = stageNo == main.tables().getStageNum();
    // Set for every stage, not just the bonus one, so that a title hidden by an earlier bonus
    // stage comes back.
    posterCard_.part("_titleMC").setVisible(!bonusStage);
    if (bonusStage)
        posterCard_.showStickerRow(std::nullopt);

    const std::string label = fmt::format("ステージ{}", stageNo);
    textField("_in._stagenoTxt._in").setText(label);
    child("_in._stagenoTxt").show();
    child("_in._stageMatomeMC").show();
    poster_.child("_satueiStageMC").show();
    setCaption(label, main.tables().getStageName(stageNo));
}

void SharePop::setSticker(int stickerNo)
{
    const auto picture = stickerOrStandIn(main, main.bitmapDataMaster().getStickerBmp(stickerNo));
    const std::string label = stickerNumberText(stickerNo);
    const std::string& name = main.tables().getStickerName(stickerNo);

    Clip& card = clip("_in._stickerMC");
    card.show();
    showCentred(card.child("_stickerMC"), picture);
    card.textField("_noTxt").setText(label);
    card.textField("_nameTxt").setText(name);
    showRarity(card.child("_rareDisp"), main.tables().getStickerRarity(stickerNo));

    poster_.child("_satueiStickerMC").show();
    showCentred(poster_.child("_satueiStickerMC"), picture);
    setCaption(label, name);
}

void SharePop::setCaption(const std::string& label, const std::string& title)
{
    // The text on screen is the very string that is shared: "No.007 - " and the name, then the
    // signature on the next line.
    shareStr = fmt::format("{} - {}\n{}", label, title, shareSignature(main));
    textField("_in._shareTxt").setText(shareStr);
    poster_.textField("_noTxt").setText(label);
    poster_.textField("_titleTxt").setText(title);
}

Image SharePop::getShareBitmapData() const
{
    Image image{imageWidth, imageHeight, white};
    // The poster is laid out around its own origin, so it is moved by (400, 300) to sit in the
    // middle of the 800 by 600 image. White remains wherever it does not cover.
    main.runtime().drawInto(image, poster_, Matrix::translation({imageWidth / 2.0, imageHeight / 2.0}));
    return image;
}

void SharePop::onButton(int code)
{
    // With only two buttons, any code but close means share. The image is drawn at the press, from
    // the poster as it stands then.
    if (code == close)
        _close();
    else
        main.sysUtil().openShare(shareStr, std::make_shared<Image>(getShareBitmapData()));
}

} // namespace sorabi
