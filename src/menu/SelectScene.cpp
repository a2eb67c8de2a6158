/*
 * Drives the select screen as a small state machine, advanced once a frame by play_loop. Buttons
 * and pages only leave requests and reports in members, which the loop reads and clears at fixed
 * points. runSteps takes the current page through stamps, unlocks and prompts, and until it
 * returns true the rest of the frame is skipped. A slide starts only from STEP_TAIKI, and when it
 * arrives the new page goes back to STEP_CLEAR_CHECK. Pages stay alive for the whole scene; only
 * their photos come and go.
 */
#include "menu/SelectScene.h"

#include "ads/AdManager.h"
#include "app/Main.h"
#include "app/SceneController.h"
#include "kit/ButtonManager.h"
#include "menu/PageMC.h"
#include "menu/PagesBeside.h"
#include "menu/Prompts.h"
#include "menu/SettingPop.h"
#include "progress/Pro.h"
#include "runtime/Library.h"
#include "runtime/TextField.h"

namespace sorabi {

namespace {

constexpr double DEFAULT_PAGE_X = 319;
constexpr double DEFAULT_PAGE_Y = 490;
constexpr double startPageX = 320;
constexpr double slideFrames = 4;
constexpr double slideFade = 0.2;
constexpr double pauseSeconds = 0.5;
constexpr double pressScale = 0.9;

/// Where the last stage played is, which the scene opens at.
PageMC::Place startPlace(Main& main)
{
    return PageMC::placeOf(main.pro().getLastStageNo(), main.tables().getStageNum());
}

} // namespace

SelectScene::SelectScene(Main& application)
    : IFScene(application, "SelectScene"), popups_(child("popDummy")), footer_(main, clip("_footerMC"))
{
    popups_.regist<ReviewPop>(main);
    popups_.regist<KoukokuPop>(main);
    popups_.regist<KokutiPop>(main);
    popups_.regist<SettingPop>(main);
    popups_.regist<CompPop>(main);

    // In this mode two header buttons are hidden, and the sound button moves into the sticker
    // button's place.
    if (main.pro().TEST_MODE == Pro::TEST_JIZEN_YOTAKU_MODE) {
        child("_headerMC._jishaWallBtn").hide();
        child("_headerMC._stickerBtn").hide();
        child("_headerMC._soundBtn").setX(child("_headerMC._stickerBtn").x());
    }
    // The pages, and the photos of the one that opens, are made here, behind the curtain: made as the
    // scene starts, they held up the frame in which the curtain lifts by some forty milliseconds.
    addPages();
    pages_.at(std::size_t(startPlace(main).pageNo - 1))->setPhotosShown(true);
}

void SelectScene::_start()
{
    Pro& pro = main.pro();
    startLoop();
    addButtons();
    textField("_headerMC.getSticker").setText(std::to_string(pro.getStickerNum()));
    popups_._init();
    showStartPage();
    // The footer stays locked through the first page's stamps and unlocks, until startWaiting
    // frees it.
    footer_.setLocked(true);

    main.playBGM("BGM_MAIN");
    main.adManager().showFooter();
    main.adManager().setHouchiOn(true);
    main.adManager().setChudanFukkiOn(true);

    // Header and footer move outwards by half of their inset: a topSa of 40 lifts the header by
    // 20. The shift is added to the current position, so it must be applied just once.
    child("_headerMC").setY(child("_headerMC").y() - pro.topSa() / 2.0);
    child("_footerMC").setY(child("_footerMC").y() + pro.bottomSa() / 2.0);
    pro.GameStepFlg = 0;
}

void SelectScene::addButtons()
{
    // A handler only stores its value, so a press never changes the page or scene in the middle of
    // a step. The request is captured by reference and must therefore be a member that outlives
    // the button.
    const auto addButton = [this](DisplayObject& button, auto& request, auto value) {
        main.buttonManager().addEventListenerDownUp(
            button, [&request, value](const auto&) { request = value; }, pressScale);
    };
    addButton(child("_headerMC._soundBtn"), btnFlg, HeaderButton::settings);
    addButton(child("_headerMC._stickerBtn"), btnFlg, HeaderButton::stickerBook);
    addButton(child("_headerMC._jishaWallBtn"), btnFlg, HeaderButton::ownApps);
    addButton(footer_.getLeftBtn(), pageMoveFlg, -1);
    addButton(footer_.getRightBtn(), pageMoveFlg, 1);
    footer_.setPageDot(PageMC::PAGE_MAX, [this](int dotPage) { pageJumpFlg = dotPage; });
}

void SelectScene::addPages()
{
    // Page n is kept at index n - 1, which page() relies on.
    for (int number = 1; number <= PageMC::PAGE_MAX; ++number) {
        pages_.push_back(&child("stages").add<PageMC>(main, number));
        pages_.back()->hide();
    }
}

void SelectScene::showStartPage()
{
    const auto place = startPlace(main);
    pageNo = place.pageNo;
    footer_.showPage(pageNo);
    page().setPosition({startPageX, DEFAULT_PAGE_Y});
    page().setTappable(false);
    page().setPhotosShown(true);
    page().show();
    page()._animEnd();
    page().wakuSelectAnim(place.position);
}

void SelectScene::_delete()
{
    main.library().unloadStages();
}

void SelectScene::play_loop()
{
    // Taken at the start of every frame and used only at the end of one that waits for the player,
    // so a header press during stamps, unlocks, a slide or a prompt is dropped. Paging requests
    // differ: they stay until takePagingRequests runs.
    const HeaderButton pressed = std::exchange(btnFlg, HeaderButton::none);
    popups_.play_loop();
    preparePhotosBeside();
    if (!runSteps())
        return;
    // During a slide stepStat is still STEP_TAIKI, so runSteps lets the frame through to here;
    // touches and buttons are not looked at until the page has arrived.
    if (slide_) {
        continueSlide();
        return;
    }
    takePagingRequests();
    page()._loop();
    takePageReports();
    if (stepStat == Step::STEP_TAIKI)
        onHeaderButton(pressed);
    main.pro()._loop();
}

bool SelectScene::runSteps()
{
    using enum Step;
    // Counted in frames: at 30 frames a second this is 15.
    const int pause = static_cast<int>(main.fps * pauseSeconds);
    // The photos that unlocks show are made a few drawings a frame, from the start of the stamps.
    const bool unlocksReady = stepStat <= STEP_KAIHO_CHECK && page().prepareUnlocks();
    switch (stepStat) {
    case STEP_CLEAR_CHECK:
        // A slide does not reset stepDelay, which has reached the pause by then, so only the
        // scene's first page is held back here.
        if (++stepDelay < pause)
            break;
        stepStat = page().clearTaikiCheck() ? STEP_CLEAR_TAIKI : STEP_KAIHO_CHECK;
        if (stepStat == STEP_CLEAR_TAIKI)
            stepDelay = 0;
        break;
    case STEP_CLEAR_TAIKI:
        page()._loop();
        // The count advances only once the stamping is over, so the pause follows the last stamp.
        if (!page().isStamping() && ++stepDelay >= pause)
            stepStat = STEP_KAIHO_CHECK;
        break;
    case STEP_KAIHO_CHECK:
        // Waits here until the photos are made, so that no frame opens without its picture. The
        // test above compares steps by order, so the steps up to this one must stay first in the
        // enum.
        if (!unlocksReady)
            break;
        if (page().kaihoTaikiCheck()) {
            stepStat = STEP_KAIHO_TAIKI;
            // After a slide the footer is still unlocked from the page before, so it is locked
            // again while frames open.
            footer_.setLocked(true);
        } else {
            startWaiting();
        }
        break;
    case STEP_KAIHO_TAIKI:
        page()._loop();
        if (!page().isUnlocking())
            startWaiting();
        break;
    // Returning true keeps the page running under the prompt, while paging, header buttons and
    // slides still check for STEP_TAIKI.
    case STEP_POP:
        if (!isPromptOpen())
            stepStat = STEP_TAIKI;
        return true;
    case STEP_TAIKI:
        return true;
    }
    return false;
}

void SelectScene::startWaiting()
{
    page().setTappable(true);
    page()._animStart();
    footer_.setLocked(false);
    if (main.adManager().sinsaCheck())
        openDuePrompts();
    stepStat = isPromptOpen() ? Step::STEP_POP : Step::STEP_TAIKI;
}

// The one opened last lies on top, and is answered first.
void SelectScene::openDuePrompts()
{
    const Pro& pro = main.pro();
    if (pro.getReviewTiming())
        popups_.openPopUp<ReviewPop>();
    if (pro.getKoukokuTiming())
        popups_.openPopUp<KoukokuPop>();
    // The stage before the last is the finale, and the last is the bonus stage the prompt tells
    // of. The comparison relies on the order of the stage states.
    if (pro.getCompTiming() && pro.checkStageStat(pro.STAGE_MAX - 1) >= Tables::STEP_CLEAR_TAIKI)
        popups_.openPopUp<CompPop>();
}

bool SelectScene::isPromptOpen() const
{
    // SettingPop is not counted: it opens from STEP_TAIKI and leaves the step as it is.
    return popups_.isActive_Pop<ReviewPop>() || popups_.isActive_Pop<KoukokuPop>() ||
           popups_.isActive_Pop<CompPop>();
}

void SelectScene::takePagingRequests()
{
    // Both are cleared even if the move is refused, so an arrow pressed under a prompt does
    // nothing later. An arrow wins over a dot. With neither, the target is 0, which the range
    // check rejects, as it does page 0 left of the first and page 9 right of the last.
    const int arrow = std::exchange(pageMoveFlg, 0);
    const int dot = std::exchange(pageJumpFlg, 0);
    const int target = arrow != 0 ? pageNo + arrow : dot;
    if (stepStat == Step::STEP_TAIKI && target != pageNo && target >= 1 && target <= PageMC::PAGE_MAX)
        startSlide(target);
}

void SelectScene::startSlide(int toPage)
{
    // The outgoing page must be taken before pageNo changes, since page() follows pageNo.
    PageMC& outgoing = page();
    const double entryX = toPage < pageNo ? -DEFAULT_PAGE_X : Main::stageWidth + DEFAULT_PAGE_X;
    // A lower page enters from the left, so the speed is positive: from rest at 319 it is (319 +
    // 319) / 4 = 159.5 a frame. A higher page enters from the right with a negative speed.
    slide_.emplace(outgoing, (outgoing.x() - entryX) / slideFrames);
    outgoing.setTappable(false);
    outgoing._animSet();

    pageNo = toPage;
    footer_.showPage(pageNo);
    page().setTappable(false);
    page().setPosition({entryX, DEFAULT_PAGE_Y});
    page().show();
    page()._animEnd();
}

void SelectScene::continueSlide()
{
    const auto [outgoing, speed] = *slide_;
    page().setX(page().x() + speed);
    outgoing.setX(outgoing.x() + speed);
    outgoing.setAlpha(outgoing.alpha() - slideFade);

    // The test is strict. In the example of 159.5 a frame, the fourth step reaches exactly 319 and
    // does not count; the fifth passes it, just as five fades of 0.2 have emptied the old page,
    // and the position is then set back to 319.
    const bool arrived = speed > 0 ? page().x() > DEFAULT_PAGE_X : page().x() < DEFAULT_PAGE_X;
    if (!arrived)
        return;
    page().setX(DEFAULT_PAGE_X);
    page()._animStart();
    outgoing.hide();
    // startSlide does not set alpha, so it is restored here for the page's next showing.
    outgoing.setAlpha(1);
    slide_.reset();
    stepStat = Step::STEP_CLEAR_CHECK;
}

void SelectScene::preparePhotosBeside()
{
    preparePagesBeside(
        pages_, pageNo, slide_.has_value(), [](const PageMC& page) { return page.pageNo; },
        [](PageMC& page) { page.setPhotosShown(false); }, [](PageMC& page) { return page.showNextPhotos(); });
}

void SelectScene::takePageReports()
{
    // Reading the report clears it, so it acts once. The other pages drop their selection, which
    // leaves a single selected frame across the whole book.
    if (std::exchange(page().wakuSelectPageNo, 0) > 0)
        for (PageMC* other : pages_)
            if (other != &page())
                other->wakuAllStop();

    if (const int chosen = std::exchange(page().touchNo, 0); chosen > 0) {
        main.pro().setStageSelectNo(chosen);
        main.sceneController().toScene(SceneClass::GameScene);
    }
}

void SelectScene::onHeaderButton(HeaderButton button)
{
    switch (button) {
    case HeaderButton::none:
        break;
    case HeaderButton::settings:
        popups_.openPopUp<SettingPop>();
        break;
    case HeaderButton::stickerBook:
        main.sceneController().toScene(SceneClass::StickerScene);
        break;
    case HeaderButton::ownApps:
        main.adManager().showJishaWall();
        break;
    }
}

} // namespace sorabi
