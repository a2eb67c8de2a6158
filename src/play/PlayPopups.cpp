/*
 * Opens the popups over the stage, serves the one that is up, and tells the caller whether the
 * stage has to wait. The menu and the result do not open their sibling popups themselves: they
 * leave requests in their fields, which menuLoop and resultLoop take and clear, so that each is
 * served once. The result goes through two stages, a fade-in from openResult and an entrance that
 * resultLoop starts after a delay.
 */
#include "play/PlayPopups.h"

#include "app/Main.h"
#include "menu/CameraPop.h"
#include "menu/LinePop.h"
#include "menu/SettingPop.h"
#include "menu/SharePop.h"
#include "play/HintPop.h"
#include "play/ItemGetPop.h"
#include "play/MenuPop.h"
#include "play/ResultPop.h"
#include "play/STAGE_BASE.h"
#include "runtime/Runtime.h"
#include "sound/SoundMaster.h"

namespace sorabi {
namespace {

using Popups = std::initializer_list<PopUp*>;

Image photograph(Runtime& runtime, STAGE_BASE& stage)
{
    constexpr Argb white = 0xffffffff;
    Image photo{AppState::stageWidth, AppState::stageHeight, white};
    DisplayObject& startBtn = stage.child("startBtn");
    // A start button that was hidden already has to stay hidden after the photo.
    const bool wasVisible = startBtn.visible();
    startBtn.hide();
    // The shift by the stage's position keeps the part on screen in the photo: with the stage at x
    // -100, its point at x 100 lands on the left edge.
    runtime.drawInto(photo, stage, Matrix::translation(stage.position()));
    startBtn.setVisible(wasVisible);
    return photo;
}

} // namespace

PlayPopups::PlayPopups(Main& main, DisplayObject& layer, STAGE_BASE& stage)
    : main_(main), stage_(stage), popupManager(layer), menuPop(popupManager.regist<MenuPop>(main)),
      itemGetPop(popupManager.regist<ItemGetPop>(main)), hintPop(popupManager.regist<HintPop>(main)),
      resultPop(popupManager.regist<ResultPop>(main)), sharePop(popupManager.regist<SharePop>(main)),
      cameraPop(popupManager.regist<CameraPop>(main)), linePop(popupManager.regist<LinePop>(main)),
      settingPop(popupManager.regist<SettingPop>(main))
{
    popupManager._init();
    cameraPop.setCallBackFunction([this] { stage_.cameraCallBackFunction(); });
}

PlayPopups::~PlayPopups()
{
    // This list is kept by hand: a popup registered in the constructor gets its _remove only if it
    // is named here.
    for (PopUp* popup :
         Popups{&menuPop, &itemGetPop, &hintPop, &resultPop, &sharePop, &cameraPop, &linePop, &settingPop})
        popup->_remove();
}

bool PlayPopups::popLoop()
{
    // These four get a second step in each frame, which their opening and closing times allow for.
    for (PopUp* popup : Popups{&cameraPop, &hintPop, &sharePop, &settingPop}) {
        // These are asked first because the result stays visible behind what opens over it;
        // returning here keeps it from taking its own step meanwhile.
        if (popup->visible()) {
            popup->play_loop();
            return true;
        }
    }
    if (resultPop.visible()) {
        resultLoop();
        return true;
    }
    if (menuPop.visible()) {
        menuLoop();
        return true;
    }
    // The item-get popup has no requests to serve, so being visible is enough to hold the stage
    // back.
    return itemGetPop.visible();
}

void PlayPopups::openMenu()
{
    popupManager.openPopUp<MenuPop>();
    pauseWithClick();
}

void PlayPopups::openSettings()
{
    popupManager.openPopUp<SettingPop>();
    pauseWithClick();
}

/// The pause holds every effect, so the click has to start after it.
void PlayPopups::pauseWithClick()
{
    stage_.mcAllStop();
    // A click that the tap has already started is now held with the other effects. Stopping it
    // keeps it from resuming with them in mcMove.
    main_.soundMaster().stopSE("SE_BUTTON");
    main_.soundMaster().playSE("SE_BUTTON");
}

void PlayPopups::openCamera(int tileNo)
{
    cameraPop.setPhotoBmd(photograph(main_.runtime(), stage_));
    cameraPop.setTileNo(tileNo);
    popupManager.openPopUp<CameraPop>();
    stage_.mcAllStop();
    main_.soundMaster().playSE("SE_CAMERA");
}

void PlayPopups::menuLoop()
{
    if (std::exchange(menuPop.onHintFlg, false))
        popupManager.openPopUp<HintPop>();
    if (std::exchange(menuPop.onShareFlg, false)) {
        shareStage();
        // If the stage is still paused from the menu's opening, this returns at once.
        stage_.mcAllStop();
    }
}

void PlayPopups::shareStage()
{
    popupManager.openPopUp<SharePop>();
    sharePop.setStage(main_.pro().getStageSelectNo());
}

void PlayPopups::openResult(std::string_view endTag)
{
    // _set builds the body, which has to be there when the fade-in begins.
    resultPop._set(endTag);
    popupManager.openPopUp<ResultPop>();
    // ResultPop::act takes the rectangle advertisement away before it asks for one of these, so
    // their closing has to bring it back.
    for (PopUp* popup : Popups{&hintPop, &sharePop, &linePop})
        popup->setCallBackFunction([this] { resultPop.closeCallBack(); });
    endDelayFlg = 1;
}

bool PlayPopups::resultHasStarted() const
{
    return resultPop.resultStartFlg;
}

void PlayPopups::resultLoop()
{
    // This runs first, so that the flags and the request it raises are served in the same frame.
    resultPop._loop();
    if (std::exchange(resultPop.mcStopFlg, false))
        McUtil::stopAllMovieClips(stage_);
    // The count starts at 1, since 0 means idle. At 30 fps the 30th call raises it to 31, which
    // passes the limit and starts the entrance.
    if (endDelayFlg > 0 && ++endDelayFlg > main_.fps) {
        endDelayFlg = 0;
        resultPop._openStart();
    }

    const auto request = std::exchange(resultPop.openFlg, std::nullopt);
    if (!request)
        return;
    switch (request->kind) {
    case ResultPop::Request::hint:
        popupManager.openPopUp<HintPop>();
        break;
    case ResultPop::Request::shareStage:
        shareStage();
        break;
    case ResultPop::Request::line:
        // popLoop has no branch for linePop, so the result keeps its step under it and may ask
        // again.
        if (!linePop.visible())
            popupManager.openPopUp<LinePop>();
        break;
    case ResultPop::Request::shareSticker:
        sharePop.setStickerShareGameSceneFlg(
            true); // The sticker popup stays up, so the rectangle stays away.
        popupManager.openPopUp<SharePop>();
        sharePop.setSticker(request->stickerNo);
        break;
    }
}

} // namespace sorabi
