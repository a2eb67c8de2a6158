/*
 * Moves a wide stage sideways from tile to tile and keeps its buttons in step. A press goes
 * through movePressed to move, which either jumps at once or creates a slide; tileMove advances
 * that slide on each call, and endSlide gives the controls back. Taps stay off while a slide runs.
 * Once endFlg is set, the move buttons are no longer offered.
 */
#include "play/TileSlider.h"

#include "app/Main.h"
#include "sound/SoundMaster.h"

namespace sorabi {
namespace {

constexpr double tileMoveSpeed = 0.6;
constexpr double jumpWidth = 880;

/// The views of these stages are separate pictures, each with its own margins, so they cut instead of
/// sliding.
bool isJumpStage(std::string_view tag)
{
    return tag == "HOMEWORK" || tag == "PRIZE" || tag == "TURN";
}

// Tile 1 lies at 0 and later tiles pull the stage to the left: with a width of 880, tile 3 gives
// -1760.
Point tilePosition(int tileNo, double tileWidth = AppState::stageWidth)
{
    return {(1 - tileNo) * tileWidth, 0};
}

} // namespace

TileSlider::TileSlider(Main& main, DisplayObject& scene, STAGE_BASE& stage, int stageNo)
    : main_(main), stage_(stage), rightBtn(scene.clip("rightBtn")), leftBtn(scene.clip("leftBtn")),
      startBtn(scene.clip("startBtn")), tileMax(main.tables().getStageTile(stageNo)),
      isMoveBtn(main.tables().getStageIsMoveBtn(stageNo)),
      jumps_(isJumpStage(main.tables().getStageTag(stageNo))),
      tileNowNo(stage.retryTileNo > 0 ? stage.retryTileNo : main.tables().getStageTileStandard(stageNo))
{
    stage.addChild(startBtn.shared_from_this());
    stage.setTileNo(tileNowNo);
    // On tile 1 the stage stays where its own set-up has put it.
    if (tileMax > 1 && tileNowNo > 1)
        stage.setPosition(jumps_ ? tilePosition(tileNowNo, jumpWidth) : tilePosition(tileNowNo));
    setUpButtons(scene, stageNo);
    moveBtnVisibleCheck();
}

void TileSlider::setUpButtons(DisplayObject& scene, int stageNo)
{
    Clip& upBtn = scene.clip("upBtn");
    Clip& downBtn = scene.clip("downBtn");
    upBtn.hide();
    downBtn.hide();
    // The stage is handed only the buttons that its table entry grants. For the rest its pointers
    // stay unset, and its own button methods skip them.
    if (isMoveBtn)
        stage_.setRightLeftBtn(rightBtn, leftBtn);
    if (main_.tables().getStageIsUpDownBtn(stageNo) > 0)
        stage_.setUpDownBtn(upBtn, downBtn);

    const bool isStartBtn = main_.tables().getStageIsStartBtn(stageNo) > 0;
    startBtn.setVisible(isStartBtn && stage_.noStartBtnFlg != StartButtonLook::hidden);
    if (!isStartBtn)
        return;
    // Must come before startBtnEnabled, which does nothing without a button. A hidden button is
    // handed over as well, so the stage can reveal it later.
    stage_.setStartBtn(startBtn);
    if (stage_.noStartBtnFlg == StartButtonLook::dimmed)
        stage_.startBtnEnabled(false);
}

void TileSlider::movePressed(Side side)
{
    // A jump also returns false. It must not lock the taps, since only endSlide releases them and
    // no slide will end.
    if (!move(side))
        return;
    moving = true;
    McUtil::disableTap(stage_);
    McUtil::disableTap(startBtn);
}

/// True when a slide starts.
bool TileSlider::move(Side side)
{
    const int direction = side == Side::right ? 1 : -1;
    if (jumps_) {
        // No bound test: these stages also move themselves, so the tile count says little about their view.
        tileNowNo += direction;
        // Relative to where the stage stands now, so a shift it made itself is kept. Going right
        // takes 880 off x.
        stage_.setX(stage_.x() - direction * jumpWidth);
        rightBtn.setVisible(side == Side::left);
        leftBtn.setVisible(side == Side::right);
        return false;
    }

    const int target = tileNowNo + direction;
    if (target < 1 || target > tileMax)
        return false;
    // Needs the old tileNowNo as its start, so it comes before the update. From then on tileNowNo
    // names the target, even while the slide is under way.
    slide_.emplace(tilePosition(tileNowNo), tilePosition(target), tileMoveSpeed);
    tileNowNo = target;
    stage_.changeTileMoveFlg(true);
    stage_.setTileNo(tileNowNo);
    hideButtons();
    return true;
}

void TileSlider::tileMove()
{
    if (!slide_)
        return;
    stage_.setPosition(slide_->step());
    if (slide_->arrived())
        endSlide();
}

void TileSlider::endSlide()
{
    slide_.reset();
    moveBtnVisibleCheck();
    stage_.changeTileMoveFlg(false);
    McUtil::enableTap(stage_);
    // A dimmed start button has an alpha below 1 and must stay untappable after the slide.
    if (startBtn.alpha() == 1)
        McUtil::enableTap(startBtn);
    moving = false;
    // Comes last, so the stage is told once the buttons, taps and moving flag are settled.
    stage_.moveEnd();
}

void TileSlider::startPressed()
{
    if (moving)
        return;
    // Set before hideButtons, which hides the start button only if endFlg is true. On false that
    // button stays and can be pressed again.
    endFlg = stage_.goToStartGame();
    main_.soundMaster().playSE("SE_START");
    hideButtons();
}

void TileSlider::moveBtnVisibleCheck()
{
    if (endFlg)
        return;
    // Both the table and the stage must allow moving. On tile 1 of 3 only the right button shows,
    // on tile 2 both, on tile 3 only the left.
    const bool offered = isMoveBtn && stage_.isMoveButtonVisible;
    leftBtn.setVisible(offered && tileNowNo > 1);
    rightBtn.setVisible(offered && tileNowNo < tileMax);
}

void TileSlider::hideButtons()
{
    rightBtn.hide();
    leftBtn.hide();
    if (endFlg)
        startBtn.hide();
}

} // namespace sorabi
