/*
 * Runs the sticker book: it builds the pages, turns between them and connects them with the
 * sticker and share popups. Arrow buttons and cells leave requests in flags, as the sticker popup
 * does for paging and sharing. play_loop collects them in a fixed order: popups, a running turn, a
 * tapped sticker, then page requests. pageNo names the page in sight or, during a turn, the one
 * that is coming. addPages has to run before anything calls page().
 */
#include "menu/StickerScene.h"

#include "ads/AdManager.h"
#include "app/Main.h"
#include "app/SceneController.h"
#include "base/Str.h"
#include "kit/ButtonManager.h"
#include "kit/McUtil.h"
#include "menu/PagesBeside.h"
#include "menu/SharePop.h"
#include "menu/StickerListMC.h"
#include "menu/StickerPop.h"
#include "progress/Pro.h"
#include "runtime/Library.h"
#include "runtime/TextField.h"

#include <fmt/format.h>

namespace sorabi {

namespace {

constexpr int perPage = StickerListMC::ONE_LIST_STICKER_MAX;
constexpr Point startPagePlace{320, 537};
constexpr Point turnedPagePlace{319, 537};
constexpr double fadeStep = 0.5;
constexpr int appearingLength = 24;
constexpr double pressScale = 0.9;

// Stickers 1 to 16 give page 1, sticker 17 gives page 2.
int pageOf(int stickerNo)
{
    return (stickerNo - 1) / perPage + 1;
}

} // namespace

// popupManager is declared ahead of the two popup references because they are initialised by calls
// on it. The book opens on the page where it was last left.
StickerScene::StickerScene(Main& application)
    : IFScene(application, "StickerScene"), stickerPop_(popupManager.regist<StickerPop>(main)),
      sharePop_(popupManager.regist<SharePop>(main)), pageNo(main.pro().lastStickerPage)
{
}

void StickerScene::_start()
{
    startLoop();
    addButtons();
    showProgress();
    addPages();
    popupManager._init();
    stickerPop_.setStickerArr();
}

void StickerScene::_remove()
{
    stopLoop();
    main.myClickManager().removeEventListenerAll(*this);
    main.adManager().closeAllAdsAndJisha();
    main.pro().lastStickerPage = pageNo;
    McUtil::stopAllMovieClips(*this);
}

void StickerScene::_delete()
{
    // A sticker shows a scene of its stage, so the book compiles something of the stages of the pages that
    // it showed last: that goes with the book, as the photos go with the select screen.
    main.library().unloadStages();
}

void StickerScene::addButtons()
{
    // A press merely overwrites pageMoveFlg, so the last one before takeRequests counts.
    const auto addButton = [this](std::string_view name, Request request, std::string sound) {
        ButtonManager& buttons = main.buttonManager();
        buttons.addEventListenerDownUp(
            child(name), [this, request](const auto&) { pageMoveFlg = request; }, pressScale);
        buttons.changeSoundEfect(child(name), std::move(sound));
    };
    addButton("_leftBtn", Request::left, "");
    addButton("_rightBtn", Request::right, "");
    addButton("_backBtn", Request::back, ButtonManager::defaultSound);
}

void StickerScene::showProgress()
{
    const int got = main.pro().getStickerNum();
    const int missing = main.pro().getStickerMAX() - got;
    child("_completeMC").setVisible(missing <= 0);
    child("_progressMC").setVisible(missing > 0);
    textField("_progressMC._getTxt").setText(std::to_string(got));
    textField("_progressMC._nokoriTxt").setText(fmt::format("残り {} 枚", missing));
}

void StickerScene::addPages()
{
    const int pageCount = main.pro().getStickerMAX() / perPage + 1;
    // Page n sits at index n - 1, which page() and markShownStickerSeen count on.
    for (int number = 1; number <= pageCount; ++number)
        PAGE_ARR.push_back(&add<StickerListMC>(main, number));
    textField("_pageNoDisp._maxNo").setText(Str::zeroPadding(pageCount, 2));

    page().setPosition(startPagePlace);
    page().show();
    // The first page has had no frames in which to prepare, so its pictures are made at once and
    // its cells skip their entrance.
    page().setPicturesShown(true);
    page().showAllStickers();
    showArrows();
    showPageNo();
}

void StickerScene::showArrows()
{
    child("_leftBtn").setVisible(pageNo > 1);
    child("_rightBtn").setVisible(pageNo < listMax());
}

void StickerScene::showPageNo()
{
    textField("_pageNoDisp._currentNo").setText(Str::zeroPadding(pageNo, 2));
}

void StickerScene::play_loop()
{
    preparePicturesBeside();
    stepPopups();
    // A false result ends the frame here and leaves the requests in their flags.
    if (turn_ && !continueTurn())
        return;
    if (const int tapped = std::exchange(page().stickerPopCallFlg, 0); tapped > 0) {
        callStickerPop(tapped);
        return;
    }
    markShownStickerSeen();
    takeRequests();
}

void StickerScene::preparePicturesBeside()
{
    preparePagesBeside(
        PAGE_ARR, pageNo, turn_.has_value(), [](const StickerListMC& page) { return page.listNo; },
        [](StickerListMC& page) { page.setPicturesShown(false); },
        [](StickerListMC& page) { return page.showNextPicture(); });
}

void StickerScene::stepPopups()
{
    // The second step makes both popups twice as quick as their nominal second.
    popupManager.play_loop();
    if (stickerPop_.visible())
        stickerPop_.play_loop();
    if (sharePop_.visible())
        sharePop_.play_loop();

    if (const int shared = std::exchange(stickerPop_.openShareFlg, 0); shared > 0)
        popupManager.openPopUp<SharePop>()->setSticker(shared);
    // The page behind follows the popup only when the sticker lies on another page.
    if (const int reached = std::exchange(stickerPop_.moveNo, 0); reached > 0 && pageOf(reached) != pageNo)
        pageJumpFlg = pageOf(reached);
}

void StickerScene::callStickerPop(int stickerNo)
{
    main.playSE("SE_BUTTON");
    stickerPop_._stickerNo = stickerNo;
    popupManager.openPopUp<StickerPop>();
}

void StickerScene::markShownStickerSeen()
{
    if (!std::exchange(stickerPop_.moveCheckFlg, false))
        return;
    const int stickerNo = stickerPop_._stickerNo;
    // Found from the sticker and not from pageNo, as the turn to its page may not have started
    // yet. Sticker 35 is cell 3 of page 3.
    PAGE_ARR.at(pageOf(stickerNo) - 1)->checkNewMark((stickerNo - 1) % perPage + 1);
}

void StickerScene::takeRequests()
{
    // Both flags are emptied before the turn_ test, so requests made while the old page fades are
    // dropped.
    const Request request = std::exchange(pageMoveFlg, Request::none);
    const int jump = std::exchange(pageJumpFlg, 0);
    if (turn_)
        return;

    // A button press takes precedence over a jump from the popup, which is then lost.
    if (request == Request::back) {
        main.sceneController().toScene(SceneClass::SelectScene);
    } else if (request != Request::none) {
        main.playSE("SE_PAGE");
        startTurn(pageNo + (request == Request::left ? -1 : 1));
        main.pro().lastStickerPage = pageNo;
    } else if (jump != 0) {
        startTurn(jump);
    }
}

void StickerScene::startTurn(int toPage)
{
    if (toPage == pageNo || toPage < 1 || toPage > listMax())
        return;
    // page() means the old page here and the new one once pageNo has changed, so the order of
    // these lines matters.
    turn_.emplace(page());
    page().setChildrenTakeTaps(false);
    pageNo = toPage;
    page().setChildrenTakeTaps(false);
    page().setPosition(turnedPagePlace);
    // The new page can show at once, since its cells still wait at ANIM_START.
    page().show();
    showArrows();
}

bool StickerScene::continueTurn()
{
    StickerListMC& oldPage = turn_->oldPage;
    // With a fadeStep of 0.5 the old page is gone after two frames, and the page number changes at
    // that moment.
    if (oldPage.alpha() > 0) {
        oldPage.setAlpha(oldPage.alpha() - fadeStep);
        if (oldPage.alpha() <= 0)
            showPageNo();
        return true;
    }
    // One cell starts per frame. The count runs to 24 while a page has at most 16 cells;
    // startAnimSticker ignores the excess, which gives the last cells time to play.
    page().startAnimSticker(++turn_->appearingFrames);
    const bool arrived = turn_->appearingFrames >= appearingLength;
    const bool hurried = pageMoveFlg != Request::none || pageJumpFlg != 0;
    if (arrived || hurried)
        finishTurn();
    // A request that cuts the turn short is acted on in this same frame. After a full run, input
    // waits for the next one.
    return hurried && !arrived;
}

void StickerScene::finishTurn()
{
    // Fetched before reset(), which destroys the PageTurn that holds the reference. The old page
    // then returns to full alpha and its waiting state, ready to be turned to again.
    StickerListMC& oldPage = turn_->oldPage;
    turn_.reset();
    oldPage.setAlpha(1);
    oldPage.hide();
    oldPage.standByAnimSticker();
    page().setChildrenTakeTaps(true);
}

} // namespace sorabi
