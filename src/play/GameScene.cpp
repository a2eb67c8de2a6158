/*
 * Builds the selected stage, sets the bars, popups, item slots and tile slider around it, and runs
 * them from play_loop. Button listeners leave a code in btnFlg, which the next tick not covered by
 * an advertisement takes. The stage's tick comes first in gameLoop; what it asked for is then read
 * back from its fields: items, its end tag, a slide. _start has to have made parts_ before
 * play_loop does anything, and _delete drops the parts before the stage they refer to.
 */
#include "play/GameScene.h"

#include "ads/AdManager.h"
#include "app/Main.h"
#include "app/SceneController.h"
#include "kit/ButtonManager.h"
#include "play/ItemBar.h"
#include "play/PlayPopups.h"
#include "play/StageCaptions.h"
#include "play/TapMC.h"
#include "play/TileSlider.h"
#include "runtime/Library.h"
#include "services/SysUtil.h"
#include "sound/SoundMaster.h"

namespace sorabi {

/// Everything around a started stage.
struct GameScene::Parts {
    Parts(Main& main, GameScene& scene, STAGE_BASE& stage, int stageNo)
        : popups(main, scene.child("popDummy"), stage), titleCall(main, scene.clip("titleCallMC"), stageNo),
          header(main, scene.clip("headerMC"), stageNo), ripples(main, scene.child("tapAreaMC"), stage),
          itemBar(main, scene, stage, main.tables().getStageTag(stageNo), popups.itemGet()),
          tiles(main, scene, stage, stageNo)
    {
    }

    // Members are built in this order. The item bar keeps a reference to the popup that
    // popups.itemGet() returns, so popups has to stay ahead of itemBar.
    PlayPopups popups;
    TitleCall titleCall;
    PlayHeader header;
    TapRipples ripples;
    ItemBar itemBar;
    TileSlider tiles;
};

GameScene::GameScene(Main& application, StageFinder findStage)
    : IFScene(application, "GameScene"), findStage_(std::move(findStage)), cameraBtn(clip("cameraBtn"))
{
    // Has to come before _start makes the item bar, which takes the footer's y at that moment as
    // the top of its travel.
    changeDispPos();
}

GameScene::~GameScene() = default;

/// On a tall screen the bars move out towards its edges.
void GameScene::changeDispPos()
{
    // The shift is relative to the present place, so a second call would move the bars again. With
    // a topSa of 20 the header and the camera button go up by 40.
    for (DisplayObject* part : {&child("headerMC"), &child("cameraBtn")})
        part->setY(part->y() - 2 * main.pro().topSa());
    DisplayObject& footer = child("footerMC");
    footer.setY(footer.y() + 2 * main.pro().bottomSa());
}

void GameScene::_start()
{
    Pro& pro = main.pro();
    AdManager& ads = main.adManager();
    startLoop();
    ads.setHouchiOn(true);
    ads.setChudanFukkiOn(true);
    pro.stickerArrReset();
    pro.resetnewflg();

    const int stageNo = pro.getStageSelectNo();
    const StageClass makeStage = findStage_("stage.STAGE_" + main.tables().getStageTag(stageNo));
    // Without a class, gameMC and parts_ stay null, and play_loop returns at once until the scene
    // changes.
    if (!makeStage) {
        main.sceneController().toScene(SceneClass::SelectScene);
        return;
    }
    gameMC = makeStage(main);
    gameMC->setName("gameMC");
    addChildAt(gameMC, 0);
    addButtons();
    gameMC->start();
    gameMC->setHeaderFooter(clip("headerMC"), clip("footerMC"));
    parts_ = std::make_unique<Parts>(main, *this, *gameMC, stageNo);

    cameraBtn.setVisible(!pro.getTutorialFlg() && gameMC->cameraVis);
    if (!pro.getRetryFlg())
        ads.closeFooter();
    // A retry or the tutorial skips the wait for the title call. Otherwise play_loop releases the
    // stage on the tick on which titleCall.step() returns true.
    if (pro.getRetryFlg() || pro.getTutorialFlg())
        releaseStage();
    // Cleared after the reads above. _delete reads it again, and there a set flag means that a
    // retry was asked for since this start.
    pro.setRetryFlg(false);
    main.sysUtil().sendStageStartEvent(stageNo, pro.checkStageStat(stageNo) >= Tables::STEP_CLEAR_TAIKI);
}

void GameScene::addButtons()
{
    const auto add = [this](std::string_view path, Button code, const char* sound) {
        constexpr double pressScale = 0.9;
        // A press just overwrites btnFlg: of two presses between ticks, the later one counts.
        main.buttonManager().addEventListenerDownUp(
            child(path), [this, code](const PointerEvent&) { btnFlg = code; }, pressScale);
        main.buttonManager().changeSoundEfect(child(path), sound);
    };
    constexpr const char* click = ButtonManager::defaultSound;
    constexpr const char* silent = ""; // What the button does makes its own sound.
    add("headerMC.soundBtn", Button::BUTTON_SOUND, click);
    add("headerMC.menuBtn", Button::BUTTON_MENU, silent);
    add("cameraBtn", Button::BUTTON_CAMERA, silent);
    add("rightBtn", Button::BUTTON_RIGHT, click);
    add("leftBtn", Button::BUTTON_LEFT, click);
    add("startBtn", Button::BUTTON_START, silent);
}

/// Lets the stage begin its opening, and brings the banner on.
void GameScene::releaseStage()
{
    gameMC->titleCallEnd = true;
    if (!main.pro().getTutorialFlg())
        main.adManager().showFooter();
}

void GameScene::play_loop()
{
    // Null before the start, for a stage without a class, and after _delete.
    if (!parts_)
        return;
    parts_->popups.play_loop();
    // The popups have already had their tick, so they run on beneath an advertisement. btnFlg is
    // not taken here: a press that is pending when the advertisement comes is served once it has
    // gone.
    if (isCoveredByAd()) {
        pauseStage();
        parts_->titleCall.freeze();
        return;
    }
    if (parts_->titleCall.step())
        releaseStage();
    // Lets the next advertisement pause the stage anew; while the flag is set, pauseStage does
    // nothing.
    systemStopFlg = false;

    // Taken before popLoop decides whether the stage runs, so a press made while a popup holds the
    // stage is dropped instead of acting after the popup closes.
    const Button button = std::exchange(btnFlg, Button::none);
    if (parts_->popups.resultHasStarted())
        McUtil::disableTap(cameraBtn);
    else if (button == Button::BUTTON_CAMERA)
        parts_->popups.openCamera(parts_->tiles.tileNo());
    parts_->ripples.tapEffectLoop();
    parts_->header.headerMove();
    parts_->tiles.tileMove();
    // True from popLoop skips the whole of gameLoop: the stage's tick, the item bar, the ending
    // and the button.
    if (!parts_->popups.popLoop())
        gameLoop(button);
}

void GameScene::gameLoop(Button button)
{
    if (parts_->tiles.isMoving())
        gameMC->resetBtnFlg();
    gameMC->play_loop();
    // In the tutorial cameraVis is not followed, and the button keeps the hidden state that _start
    // gave it.
    if (!main.pro().getTutorialFlg())
        cameraBtn.setVisible(gameMC->cameraVis);
    // Comes after the stage's tick, to serve its requests on the same tick, and before step(), so
    // that a bar told to rise moves at once. What a drop within step() asks for waits for the next
    // tick.
    parts_->itemBar.takeRequests();
    takeEnding();
    parts_->itemBar.step();
    act(button);
    gameMC->EndLoop();
    main.pro()._loop();
}

void GameScene::takeEnding()
{
    if (gameMC->endTag.empty())
        return;
    // Emptying the tag makes each posted ending open the result once. The tag lives on in
    // outcome_, from which the lines below read it.
    outcome_ = {std::exchange(gameMC->endTag, {}), gameMC->ticks()};
    main.pro().setEndFlg(outcome_->endTag);
    parts_->popups.openResult(outcome_->endTag);
    parts_->header.headerMoveSet();
}

/// A slide that the stage asks for waits for a tick without a button, and yields for good to a move button.
void GameScene::act(Button button)
{
    switch (button) {
    case Button::none:
        if (const auto side = std::exchange(gameMC->moveTileCheckFlg, std::nullopt))
            parts_->tiles.moveRequested(*side);
        break;
    case Button::BUTTON_RIGHT:
    case Button::BUTTON_LEFT:
        gameMC->moveTileCheckFlg.reset();
        parts_->tiles.movePressed(button == Button::BUTTON_RIGHT ? Side::right : Side::left);
        break;
    case Button::BUTTON_START:
        parts_->tiles.startPressed();
        break;
    case Button::BUTTON_SOUND:
        parts_->popups.openSettings();
        break;
    case Button::BUTTON_MENU:
        parts_->popups.openMenu();
        break;
    case Button::BUTTON_CAMERA: // Served before the stage's tick.
        break;
    }
}

bool GameScene::isCoveredByAd() const
{
    const AdManager& ads = main.adManager();
    return ads.isShownInterAdMC() || ads.isShownJishaWall() || ads.isShownJishaZengamen();
}

void GameScene::pauseStage()
{
    // The stage may be missing, since the system can interrupt before the start. The exchange
    // stops the clips once per pause: an advertisement that stays for 100 ticks causes one
    // mcAllStop.
    if (gameMC && !std::exchange(systemStopFlg, true))
        gameMC->mcAllStop();
}

void GameScene::_active()
{
    startLoop();
    main.soundMaster().chudanSEAll(); // They resume with the stage, which may still lie under a popup.
}

void GameScene::_taiki()
{
    stopLoop();
    main.adManager().closeAllAdsAndJisha();
    main.soundMaster().stopBGM();
}

void GameScene::_delete()
{
    McUtil::stopAllMovieClips(*this);
    // The item bar's listeners on this scene capture the bar, so they have to go before parts_ is
    // destroyed.
    main.myClickManager().removeEventListenerAll(*this);
    // The parts hold references to the stage and must not outlive it.
    parts_.reset();
    // The local pointer keeps the stage alive through _remove() and the use of its symbol, while
    // gameMC is already null for pauseStage and stage().
    if (const auto stage = std::exchange(gameMC, nullptr)) {
        stage->_remove();
        // Its art goes with the last of its clips, unless it is about to be played again, and so does what
        // was compiled of other stages, for the sticker book.
        main.library().unloadStages(main.pro().getRetryFlg() ? stage->symbol() : std::string_view{});
    }
    removeAllChildren();
}

std::vector<int> GameScene::items() const
{
    return parts_ ? parts_->itemBar.items() : std::vector<int>{};
}

} // namespace sorabi
