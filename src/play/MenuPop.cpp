/*
 * Collects the menu's button presses as codes and acts on them once per step, while the menu is
 * fully open. Retry and stage select leave the scene from here, but hint and share are only
 * flagged, for PlayPopups::menuLoop to take. The sticker popup belongs to a manager of the menu's
 * own, which has to be stepped from here.
 */
#include "play/MenuPop.h"

#include "app/Main.h"
#include "menu/StickerPop.h"
#include "play/LeaveScene.h"
#include "play/StickerBox.h"

namespace sorabi {
namespace {

// Codes start at 1, because 0 in btnFlg means that nothing was pressed.
enum Button { closeButton = 1, hintButton, retryButton, stageButton, shareButton, stickersButton };

} // namespace

MenuPop::MenuPop(Main& application)
    : TimelinePop(application, "MenuPop", timelineSec, timelineSec, {"_in.closeBtn", closeButton}),
      popupManager(*this, this), stickerPop(popupManager.regist<StickerPop>(main))
{
    popupManager._init();
    Clip& hintBtn = addButton("_in.hintBtn", hintButton);
    Clip& retryBtn = addButton("_in.retryBtn", retryButton);
    Clip& stageBtn = addButton("_in.stageBtn", stageButton);
    Clip& shareBtn = addButton("_in.shareBtn", shareButton);
    addButton("_in.stickerBox.stickerNokori", stickersButton);
    fillStickerBox(main, clip("_in.stickerBox"));

    if (main.pro().TEST_MODE == Pro::TEST_JIZEN_YOTAKU_MODE) {
        constexpr double freedSpace = 100;
        hintBtn.hide();
        shareBtn.hide();
        // The two buttons left move up into the freed space: one at y 300 goes to 200.
        for (Clip* button : {&retryBtn, &stageBtn})
            button->setY(button->y() - freedSpace);
    }
}

void MenuPop::_open()
{
    TimelinePop::_open();
    btnFlg = 0;
}

void MenuPop::play_loop()
{
    TimelinePop::play_loop();
    // These come before the check of stat, so the sticker popup gets its step whatever state the
    // menu is in.
    popupManager.play_loop();
    stickerPop.play_loop();
    if (stat != STAT_OPENED)
        return;

    switch (takeBtnFlg()) {
    case closeButton:
        _close();
        break;
    case hintButton:
        onHintFlg = true;
        break;
    case retryButton:
        leaveScene(main, *this, Destination::retry);
        break;
    case stageButton:
        leaveScene(main, *this, Destination::stageSelect);
        break;
    case shareButton:
        onShareFlg = true;
        break;
    case stickersButton:
        openMissingStickers(main, popupManager);
        break;
    }
}

} // namespace sorabi
