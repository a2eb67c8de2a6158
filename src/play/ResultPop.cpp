/*
 * Builds the end-of-play screen and leads it through its phases. _set chooses the clear or the bad
 * body, takes over the stickers and wires the buttons, with taps switched off until _openStart
 * plays the entrance. _loop then moves from the entrance through a short delay to the ready phase,
 * the only one in which a press acts. Leaving the scene and opening the sticker popup happen here;
 * the play scene's other popups are asked for through openFlg.
 */
#include "play/ResultPop.h"

#include "ads/AdManager.h"
#include "app/Main.h"
#include "kit/ButtonManager.h"
#include "menu/StickerPop.h"
#include "play/StageResult.h"
#include "play/StickerBox.h"
#include "sound/SoundMaster.h"

#include <algorithm>

namespace sorabi {
namespace {

enum Button {
    retryButton = 1,
    stageButton,
    lineButton,
    shareButton,
    hintButton,
    stickerFrame,
    stickersButton
};

} // namespace

ResultPop::ResultPop(Main& application)
    : GamePopUp(application, "ResultPop"), popupManager(*this),
      stickerPop(popupManager.regist<StickerPop>(main))
{
    popupManager._init();
    // act removes the rectangle advertisement before the sticker popup opens, so its closing shows
    // it again.
    stickerPop.setCallBackFunction([this] { closeCallBack(); });
}

void ResultPop::_set(std::string_view endTag)
{
    Pro& pro = main.pro();
    // STAGE_BASE posts "CLEAR", or "BAD" with a number, such as "BAD2".
    const bool isClear = endTag.find("CLEAR") != std::string_view::npos;
    DisplayObject& dialog = child("_dialogMC");
    if (isClear)
        resultMC = &dialog.add<StageClear>(main);
    else
        resultMC = &dialog.add<StageBad>(main);
    // addButtons finds its parts by the path "_dialogMC.resultMC", so the name has to be set
    // before it runs.
    resultMC->setName("resultMC");

    // This fills both sticker lists, which the calls below read.
    takeStickers(isClear);
    resultMC->setEnding(main.tables().getStageTag(pro.getStageSelectNo()), pro.resultNo);
    resultMC->setStickers(resultStickerArr, pro.getnewflg());
    fillStickerBox(main, resultMC->clip("stickerBox"), resultnewStickerArr);
    addButtons(isClear);
    if (pro.TEST_MODE == Pro::TEST_JIZEN_YOTAKU_MODE)
        resultMC->keepBasicButtons();
    // The body shows as the popup fades in, but taps pass through it to the camera until the entrance starts.
    dialog.setTakesTaps(false);
    dialog.setChildrenTakeTaps(false);
}

void ResultPop::takeStickers(bool isClear)
{
    constexpr int onlyNewOnes = 2;
    Pro& pro = main.pro();
    // Taking the lists empties them in the progress model, so they are not shown a second time.
    resultnewStickerArr = std::exchange(pro.RESULT_NEW_STICKER_ARR, {});
    resultStickerArr = std::exchange(pro.RESULT_STICKER_ARR, {});
    if (pro.isStickerFlg == onlyNewOnes)
        resultStickerArr = resultnewStickerArr;

    if (isClear) { // The clear's own sticker is the stage's last, and comes before any extra one.
        // The numbers are compared as text, from high to low: 4 comes before 32, and 32 before 31.
        for (auto* list : {&resultStickerArr, &resultnewStickerArr})
            std::ranges::sort(*list, std::greater{}, [](int stickerNo) { return std::to_string(stickerNo); });
    }
    // New stickers move to the front without appearing twice: 5, 4, 3 with 3 as the new one
    // becomes 3, 5, 4.
    if (pro.getnewflg()) {
        std::erase_if(resultStickerArr, [this](int stickerNo) {
            return std::ranges::count(resultnewStickerArr, stickerNo) > 0;
        });
        resultStickerArr.insert(resultStickerArr.begin(), resultnewStickerArr.begin(),
                                resultnewStickerArr.end());
    }
}

void ResultPop::addButtons(bool isClear)
{
    const auto add = [this](const std::string& part, Button code) -> Clip& {
        return addButton("_dialogMC.resultMC." + part, code);
    };
    // These two click after they have silenced everything else.
    main.buttonManager().changeSoundEfect(add("_retryBtn", retryButton), "");
    main.buttonManager().changeSoundEfect(add("_stageBtn", stageButton), "");
    if (isClear) {
        add("_lineAtBtn", lineButton);
        add("_shareBtn", shareButton);
    } else {
        add("_hintBtn", hintButton);
    }
    add("stickerBox.stickerNokori", stickersButton);
    // The frame is not registered as a button, so its listener posts the code itself and act plays
    // the click.
    main.myClickManager().addEventListener(resultMC->child("_stickerWakuMC"),
                                           [this](const PointerEvent&) { btnFlg = stickerFrame; });
}

void ResultPop::_openStart()
{
    resultStartFlg = true;
    show();
    DisplayObject& dialog = child("_dialogMC");
    // Undoes what _set switched off; both settings have to come back for the buttons to be
    // reached.
    dialog.setTakesTaps(true);
    dialog.setChildrenTakeTaps(true);
    gotoAndPlay("ANIM_START");
    main.adManager().closeFooter();
}

void ResultPop::closeCallBack()
{
    main.adManager().showRectan(&child("_adDummy"));
}

void ResultPop::_loop()
{
    // leave() sets this state, so a result that is on its way out takes no more steps.
    if (stat == STAT_CLOSED)
        return;
    popupManager.play_loop();
    stickerPop.play_loop();
    if (const int stickerNo = std::exchange(stickerPop.openShareFlg, 0); stickerNo > 0)
        openFlg = {Request::shareSticker, stickerNo};

    // The press is taken in every phase, so one made too early is dropped and does not act once
    // the buttons are ready.
    const int button = takeBtnFlg();
    switch (animStat) {
    case Phase::entrance:
        // The last frame counts as well, in case the label is not met on the way.
        if (currentLabel() == "ANIM_END" || onLastFrame()) {
            animStat = Phase::buttonDelay;
            mcStopFlg = true;
            resultMC->startTitleLogoAnim();
            // Nothing has closed here: the same call shows the rectangle for the first time.
            closeCallBack();
        }
        break;
    case Phase::buttonDelay:
        // delayCnt starts at 1, so at 30 fps the 29th step in this phase reaches 30 and brings the
        // buttons.
        if (++delayCnt >= main.fps) {
            animStat = Phase::ready;
            resultMC->btnVisible();
        }
        break;
    case Phase::ready:
        if (button != 0)
            act(button);
        break;
    }
}

void ResultPop::act(int button)
{
    main.adManager().closeRectan(); // It would lie on top of whatever comes next.
    switch (button) {
    case retryButton:
        leave(Destination::retry);
        break;
    case stageButton:
        leave(Destination::stageSelect);
        break;
    case lineButton:
        openFlg = {Request::line};
        break;
    case shareButton:
        openFlg = {Request::shareStage};
        break;
    case hintButton:
        openFlg = {Request::hint};
        break;
    case stickerFrame:
        main.soundMaster().playSE("SE_BUTTON");
        stickerPop.setStickerArr(resultStickerArr);
        // The popup starts with the first sticker shown; at(0) relies on the list holding one.
        stickerPop._stickerNo = resultStickerArr.at(0);
        popupManager.openPopUp<StickerPop>();
        break;
    case stickersButton:
        openMissingStickers(main, popupManager);
        break;
    }
}

void ResultPop::leave(Destination destination)
{
    stat = STAT_CLOSED;
    leaveScene(main, *this, destination);
    // leaveScene stops all effects, so the click has to follow it. The button's own click was set
    // to none in addButtons.
    main.soundMaster().playSE("SE_BUTTON");
}

} // namespace sorabi
