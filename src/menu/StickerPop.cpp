/*
 * Shows one sticker of STICKER_NO_ARR and slides to its neighbours with two pairs of cards: shown_
 * rests in the middle, incoming_ is used only during a slide. The owner sets the list and
 * _stickerNo before _open. From then on play_loop either advances a running slide or carries out
 * one button press, leaving paging and sharing requests in public fields.
 */
#include "menu/StickerPop.h"

#include "app/Main.h"
#include "app/SceneController.h"
#include "kit/ButtonManager.h"
#include "kit/McUtil.h"
#include "progress/Pro.h"

#include <numeric>

namespace sorabi {

namespace {
constexpr double slideDistance = 690;
constexpr double slideSeconds = 0.5;
} // namespace

StickerPop::StickerPop(Main& application)
    : MenuPopUp(application, "StickerPop"), shown_{{main, clip("_in._stickerPopInMC")},
                                                   {main, clip("_in._stickerHintPopInMC")}},
      incoming_{{main, clip("_in._stickerNextInMC")}, {main, clip("_in._stickerHintNextInMC")}}
{
    addButton("_in._leftBtn", left);
    addButton("_in._rightBtn", right);
    addButton("_in._shareBtn", share);
    addButton("_in._gotoStickerBtn", goToStage);

    ButtonManager& buttons = main.buttonManager();
    buttons.changeSoundEfect(addButton("_in._closeAreaMC", backdrop, 1), "");
    buttons.changeSoundEfect(addButton("_in._stickerPopInMC._in._closeBtn", close), "");
    buttons.changeSoundEfect(addButton("_in._stickerHintPopInMC._closeBtn", close), "");
}

void StickerPop::setStickerArr()
{
    STICKER_NO_ARR.resize(main.tables().getStickerMax());
    std::iota(STICKER_NO_ARR.begin(), STICKER_NO_ARR.end(), 1);
}

bool StickerPop::setHintStickerArr(int stageNo)
{
    STICKER_NO_ARR = main.pro().getStageSticker(stageNo);
    // Zeros in the stage's list are not stickers to page to; if nothing else is left, the result
    // is false.
    std::erase(STICKER_NO_ARR, 0);
    hintFlg = !STICKER_NO_ARR.empty();
    return hintFlg;
}

void StickerPop::_open()
{
    MenuPopUp::_open();
    slideStep_ = 0;
    incoming_.hide();
    shown_.setX(0);
    shown_.setSticker(_stickerNo);
    showButtons();
}

void StickerPop::_close()
{
    MenuPopUp::_close();
    incoming_.hide();
}

void StickerPop::play_loop()
{
    // Unlike the other popups, this one forgets what is pressed while anything moves.
    GamePopUp::play_loop();
    // Taken ahead of the early return, otherwise the press would still be waiting afterwards.
    const int request = takeBtnFlg();
    if (stat != STAT_OPENED || isPlaying())
        return;
    if (slideStep_ != 0)
        slide();
    else if (request != 0)
        onButton(request);
}

void StickerPop::onButton(int code)
{
    switch (static_cast<Button>(code)) {
    case backdrop:
        break;
    case left:
        startSlide(-1);
        break;
    case right:
        startSlide(1);
        break;
    case share:
        openShareFlg = _stickerNo;
        break;
    case goToStage:
        main.pro().setStageSelectNo(main.tables().getStickerStageNo(_stickerNo));
        main.sceneController().toScene(SceneClass::GameScene);
        break;
    case close:
        main.playSE("SE_BUTTON");
        _close();
        break;
    }
}

std::optional<int> StickerPop::neighbour(int step) const
{
    const auto here = std::ranges::find(STICKER_NO_ARR, _stickerNo);
    const auto index = here - STICKER_NO_ARR.begin() + step;
    // The end test is needed on its own: for a number that is not in the list, step -1 would land
    // on the last entry. In the list 3, 7, 9, step 1 from 7 gives index 2 and so 9; from 9 it
    // gives index 3, past the end.
    if (here == STICKER_NO_ARR.end() || index < 0 || index >= std::ssize(STICKER_NO_ARR))
        return std::nullopt;
    return STICKER_NO_ARR[index];
}

void StickerPop::showButtons()
{
    child("_in._leftBtn").setVisible(neighbour(-1).has_value());
    child("_in._rightBtn").setVisible(neighbour(1).has_value());

    const bool got = isStickerGot(main, _stickerNo);
    child("_in._shareBtn").setVisible(got);

    Clip& goTo = clip("_in._gotoStickerBtn");
    const bool locked = isStickerStageLocked(main, _stickerNo);
    // Offered only for a missing sticker outside hint mode. The same button serves each sticker in
    // turn, so its tap state is set both ways below.
    goTo.setVisible(!got && !hintFlg);
    goTo.gotoAndStop(locked ? 2 : 1);
    if (locked)
        McUtil::disableTap(goTo);
    else
        McUtil::enableTap(goTo);
}

void StickerPop::startSlide(int step)
{
    const auto next = neighbour(step);
    if (!next)
        return;
    // The number changes as the slide begins: the owner and showButtons already work with the new
    // sticker while shown_ still holds the old one.
    _stickerNo = moveNo = *next;
    moveCheckFlg = true;
    slideStep_ = step;
    moveCnt = 0;
    incoming_.setSticker(*next);
    incoming_.setX(step * slideDistance);
    showButtons();
}

void StickerPop::slide()
{
    const int moveCntMax = static_cast<int>(main.fps * slideSeconds);
    if (++moveCnt < moveCntMax) {
        // At 30 frames per second a slide has 15 steps. At step 5 towards the next sticker, 230 is
        // travelled, so shown_ stands at -230 and incoming_ at 460.
        const double travelled = slideDistance * moveCnt / moveCntMax;
        shown_.setX(-slideStep_ * travelled);
        incoming_.setX(slideStep_ * (slideDistance - travelled));
        return;
    }
    slideStep_ = 0;
    // shown_ takes the new sticker over at the place where incoming_ was arriving. It has to be
    // the resting pair, as only its cards were given close buttons.
    shown_.setSticker(_stickerNo);
    shown_.setX(0);
    incoming_.hide();
}

} // namespace sorabi
