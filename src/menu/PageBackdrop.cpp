/*
 * Dresses a select page and, on a page with a single stage, shows that stage's progress. The
 * stage's state is read only while the backdrop is being built, so a later change of state does
 * not alter the pictures. `celebrate` then runs the clear animation, one call per frame.
 */
#include "menu/PageBackdrop.h"

#include "app/Main.h"
#include "kit/McUtil.h"
#include "progress/Pro.h"
#include "runtime/Library.h"
#include "runtime/TextField.h"

#include <fmt/format.h>

namespace sorabi {

namespace {
constexpr int celebrationDelay = 24;
}

PageBackdrop::PageBackdrop(Main& main, DisplayObject& holder, int pageNo, std::optional<int> soleStage)
    : main_(main), scenery_(holder.addChild(main.library().create(fmt::format("select.page{}", pageNo))))
{
    scenery_.setName(fmt::format("_pageAnim{}BackMC", pageNo));
    if (soleStage == main.pro().STAGE_MAX) {
        showProgress(main.pro().checkStageStat(*soleStage), "kaiho", "clear");
    } else if (soleStage) {
        showProgress(main.pro().checkStageStat(*soleStage), "kaihoChara", "kaiho");
        showStagesLeft();
    }
    stop();
}

void PageBackdrop::showProgress(int state, std::string_view whileOpen, std::string_view onceCleared)
{
    const bool locked = state == Tables::STEP_MIKAIHO;
    // This relies on the order of the step values: everything from `STEP_CLEAR_TAIKI` up counts as
    // cleared.
    const bool cleared = state >= Tables::STEP_CLEAR_TAIKI;
    scenery_.child("mikaiho").setVisible(locked);
    scenery_.child(whileOpen).setVisible(!locked && !cleared);
    celebration_ = &scenery_.clip(onceCleared);
    celebration_->setVisible(cleared);
    // A clear that is still to be celebrated waits on frame 1. In any other state the clip rests
    // on its last frame, as if the celebration were over.
    celebration_->gotoAndStop(state == Tables::STEP_CLEAR_TAIKI ? 1 : celebration_->totalFrames());
}

void PageBackdrop::showStagesLeft()
{
    const int left = main_.pro().GetNokoriStage();
    // With one stage left, the sign names that stage; with any other number, it gives the count.
    scenery_.child("mikaiho.last").setVisible(left == 1);
    scenery_.child("mikaiho.nokori").setVisible(left != 1);
    scenery_.textField("mikaiho.last.last").setText(fmt::format("ステージ {}", main_.pro().GetLastStage()));
    scenery_.textField("mikaiho.nokori.nokori").setText(std::to_string(left));
}

void PageBackdrop::play()
{
    McUtil::playAllMovieClips(scenery_);
    if (celebration_) // its cast keeps moving, but it does not start over
        celebration_->stop();
}

void PageBackdrop::stop()
{
    McUtil::stopAllMovieClips(scenery_);
}

bool PageBackdrop::celebrate()
{
    if (!celebration_)
        return true;
    // `dly` stays at 24 once it gets there, so the sound and the start happen only on the 24th
    // call. Later calls just report whether the animation has reached its end.
    if (dly == celebrationDelay)
        return celebration_->onLastFrame();
    if (++dly == celebrationDelay) {
        main_.playSE("SE_KAIHOU");
        celebration_->gotoAndPlay(1);
        McUtil::playAllMovieClips(*celebration_);
    }
    return false;
}

} // namespace sorabi
