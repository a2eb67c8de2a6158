/*
 * Runs one page of stage frames: selecting and starting stages by touch, stamping clears and
 * playing unlocks. The listeners only queue touches, and `_loop` empties the queue once per step,
 * giving stamping precedence over unlocking and both over touches. `_animSet` suspends touch
 * handling until `_animEnd`. A first tap selects a frame, and a tap on the selected one puts its
 * stage number into `touchNo`.
 */
#include "menu/PageMC.h"

#include "app/Main.h"
#include "kit/MyClickManager.h"
#include "progress/Pro.h"

#include <algorithm>
#include <fmt/format.h>

namespace sorabi {

namespace {

constexpr double touchRadius = 159;
constexpr double pressScale = 0.96;
constexpr int touchSlop = 10;

/// The finale and the bonus stage have the last two pages.
std::optional<int> soleStageOf(int pageNo, int stageCount)
{
    // With 50 stages, the last page gets stage 50 and the one before it stage 49. Earlier pages
    // have no sole stage.
    const int pagesAfter = PageMC::PAGE_MAX - pageNo;
    return pagesAfter < 2 ? std::optional{stageCount - pagesAfter} : std::nullopt;
}

} // namespace

PageMC::Place PageMC::placeOf(int stageNo, int stageCount)
{
    if (stageNo < 1 || stageNo > stageCount)
        return {};
    if (stageNo >= stageCount - 1)
        return {PAGE_MAX - (stageCount - stageNo), LAST_STAGE_WAKU_NO};
    // The inverse of the numbering in `setWaku`. If a page held 6 frames, stage 8 would be on page
    // 2 at position 2, and (2 - 1) * 6 + 2 gives 8 again.
    return {(stageNo - 1) / Pro::HITOWAKU_MAX + 1, (stageNo - 1) % Pro::HITOWAKU_MAX + 1};
}

// Members are initialised in the order of their declaration. `soleStage_` reads `main`, and
// `backdrop_` reads both, so the class must declare them in that order.
PageMC::PageMC(Main& application, int number)
    : Clip(application.library(), "PageMC"), pageNo(number), main(application),
      soleStage_(soleStageOf(number, main.tables().getStageNum())),
      backdrop_(main, child("scenery"), number, soleStage_)
{
    setName(fmt::format("page{}", pageNo));
    setWaku();
    listenToTouches();
}

void PageMC::setWaku()
{
    // `selected_`, `held_`, `lastStamped_` and `unlocking_` point into `frames_`, so no frame may
    // be added or removed after this loop.
    for (int position = 1; position <= Pro::HITOWAKU_MAX; ++position) {
        WakuMC& frame = frames_.emplace_back(main, clip(fmt::format("stageContainer{}", position)));
        if (!soleStage_) {
            frame.changeStage((pageNo - 1) * Pro::HITOWAKU_MAX + position);
        } else if (position == LAST_STAGE_WAKU_NO) {
            frame.changeStage(*soleStage_);
            frame.LastscaleChange();
        } else {
            frame.setWakuUnusable();
        }
        frame._stop();
    }
}

void PageMC::listenToTouches()
{
    const auto record = [this](Touch::Kind kind) {
        return [this, kind](const PointerEvent& event) { touches_.push_back({kind, event.screen}); };
    };
    MyClickManager& clicks = main.myClickManager();
    clicks.addEventListenerDownUp(*this, record(Touch::Kind::down), record(Touch::Kind::up));
    clicks.addEventListenerMove(*this, record(Touch::Kind::move));
    clicks.addEventListenerOut(*this, record(Touch::Kind::out));
}

void PageMC::_animEnd()
{
    slidingOut_ = false;
    backdrop_.rewind();
}

void PageMC::_animStart()
{
    touches_.clear(); // a tap made while the page was busy must not start a stage now
    backdrop_.play();
    for (WakuMC& frame : frames_)
        if (frame.state() == Tables::STEP_NEW)
            frame.newMarkPlay();
}

void PageMC::_animSet()
{
    slidingOut_ = true;
    backdrop_.stop();
    for (WakuMC& frame : frames_)
        frame.newMarkStop();
}

void PageMC::wakuSelectAnim(int position)
{
    // A page with a sole stage has one usable frame, so the position asked for is ignored there.
    select(frames_.at((soleStage_ ? LAST_STAGE_WAKU_NO : position) - 1));
}

void PageMC::select(WakuMC& frame)
{
    // This also clears `selected_`, so it has to come before the new selection is stored.
    wakuAllStop();
    wakuSelectPageNo = pageNo;
    selected_ = &frame;
    frame._start();
    frame.clip().bringToFront();
}

void PageMC::setPhotosShown(bool shown)
{
    // Showing applies to every frame, hiding only to those that hold photos.
    for (WakuMC& frame : frames_)
        if (shown || frame.holdsPhotos())
            frame.setPhotosShown(shown);
}

bool PageMC::showNextPhotos()
{
    // Each call works on the first frame still lacking photos, which spreads the work over many
    // calls. False means that nothing is left to do.
    const auto lacking =
        std::ranges::find_if(frames_, [](const WakuMC& frame) { return !frame.photosShown(); });
    if (lacking == frames_.end())
        return false;
    lacking->showPhotosInSteps();
    return true;
}

void PageMC::wakuAllStop()
{
    selected_ = nullptr;
    for (WakuMC& frame : frames_)
        frame._stop();
}

bool PageMC::clearTaikiCheck()
{
    for (WakuMC& frame : frames_) {
        if (frame.state() != Tables::STEP_CLEAR_TAIKI)
            continue;
        // Several frames may be stamped at once, but only the last one is waited for. The state
        // moves on to `STEP_CLEAR` here, not when the stamp has finished.
        lastStamped_ = &frame;
        frame.clearMarkPlay();
        main.pro().changeStageStat(frame.getStageNo(), Tables::STEP_CLEAR);
    }
    return isStamping();
}

bool PageMC::prepareUnlocks()
{
    // Stops at the first waiting frame that is not ready, so later ones may be prepared only in
    // later calls. Frames that await no unlock count as ready.
    return std::ranges::all_of(frames_, [](WakuMC& frame) {
        return frame.state() != Tables::STEP_KAIHO_TAIKI || frame.prepareUnlock();
    });
}

bool PageMC::kaihoTaikiCheck()
{
    for (WakuMC& frame : frames_) {
        if (frame.state() != Tables::STEP_KAIHO_TAIKI)
            continue;
        wakuAllStop();
        unlocking_.push_back(&frame);
        frame.kaihoAnimStart();
        frame.clip().bringToFront();
        main.pro().changeStageStat(frame.getStageNo(), Tables::STEP_NEW);
    }
    return isUnlocking();
}

void PageMC::_loop()
{
    // The queue is emptied even when the touches will not be used, so those made during a stamp,
    // an unlock or a slide are dropped.
    const auto touches = std::exchange(touches_, {});
    if (isStamping()) {
        // The celebration gets its first call only after the stamp has ended. On a page without
        // one, `celebrate` returns true at once.
        if (lastStamped_->checkClearMartAnimEnd() && backdrop_.celebrate())
            lastStamped_ = nullptr;
    } else if (isUnlocking()) {
        followUnlocks();
    } else if (!slidingOut_ && takesTaps()) {
        for (const Touch& touch : touches)
            handle(touch);
    }
}

void PageMC::followUnlocks()
{
    for (WakuMC* frame : unlocking_)
        frame->_loop();
    // The frame unlocked last decides when all are done, and the first of them is then selected.
    if (unlocking_.back()->checkKaihoMarkAnimEnd()) {
        select(*unlocking_.front());
        unlocking_.clear();
    }
}

void PageMC::handle(const Touch& touch)
{
    const Point moved = touch.screen - downAt_;
    if (touch.kind == Touch::Kind::down) {
        hold(touch.screen);
    } else if (!held_) {
        return;
    } else if (touch.kind == Touch::Kind::up) {
        commit();
    } else if (touch.kind == Touch::Kind::out) {
        // Unlike a drag, leaving the page keeps `selected_`.
        letGo();
    } else if (std::trunc(std::max(std::abs(moved.x), std::abs(moved.y))) > touchSlop) {
        // The longer axis counts, with its fraction cut off: 10.9 is still a tap, 11 is a drag. A
        // drag also drops the selection, so the next tap selects a frame instead of starting its
        // stage.
        letGo();
        selected_ = nullptr;
    }
}

void PageMC::hold(Point screen)
{
    downAt_ = screen;
    for (WakuMC& frame : frames_) {
        // Adds the page's position to the frame's, which gives screen coordinates only while the
        // page's parent sits unscaled at the screen's origin.
        const Point offset = screen - (position() + frame.clip().position());
        // The touch circle shrinks and grows with the frame: at scale 0.96 its radius is 152.64,
        // cut to 152. Where circles overlap, the later frame wins.
        if (frame.getIsTouch() &&
            std::hypot(offset.x, offset.y) <= std::trunc(touchRadius * frame.clip().scaleX()))
            held_ = &frame;
    }
    if (held_)
        held_->scaleChange(pressScale);
}

void PageMC::commit()
{
    // `held_` must be set here and in `letGo`; `handle` checks that before calling either.
    WakuMC& frame = *std::exchange(held_, nullptr);
    frame.scaleChange();
    main.playSE("SE_BUTTON");
    if (&frame == selected_) {
        // With the selection cleared, a further tap would select the frame again rather than
        // report its stage twice.
        selected_ = nullptr;
        touchNo = frame.getStageNo();
    } else {
        select(frame);
    }
}

void PageMC::letGo()
{
    WakuMC& frame = *std::exchange(held_, nullptr);
    frame.scaleChange();
    frame._stop();
}

} // namespace sorabi
