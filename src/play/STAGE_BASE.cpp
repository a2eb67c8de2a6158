// The stage's life: set-up, the tick and its steps, the pause, the endings.

#include "play/STAGE_BASE.h"

#include "app/Main.h"
#include "kit/ButtonManager.h"
#include "play/ItemMC.h"
#include "sound/SoundMaster.h"

namespace sorabi {

STAGE_BASE::STAGE_BASE(Main& application, std::string_view layout)
    : Clip(application.library(), layout), main(application), pro(application.pro())
{
    // What the clips sound is heard with the tick, beside the sounds that taps and rules make. Under a popup
    // the stage is not ticked, and its clips are silent as well; so they are once the ending is over.
    listenForSounds([this](const Clip&, std::string_view sound) {
        if (!allStopFlg && !playIsOver())
            frameSounds_.emplace_back(sound);
    });
}

STAGE_BASE::~STAGE_BASE() = default;

Clip& STAGE_BASE::SetMovieClip(std::string_view name, Visibility atStart)
{
    Clip& part = clip(name);
    // mcAllStop pauses only the parts in this list and what lies inside them.
    ANIM_MC_ARR.push_back(&part);
    McUtil::disableTap(part);
    McUtil::stopAllMovieClips(part);
    part.setVisible(atStart == shown);
    return part;
}

Clip& STAGE_BASE::SetMovieClipEvent(std::string_view name, int key, Visibility atStart)
{
    return SetMovieClipEvent(clip(name), key, atStart);
}

Clip& STAGE_BASE::SetMovieClipEvent(Clip& zone, int key, Visibility atStart)
{
    // There is room for one key: a second tap before the next tick replaces the first, and 0 means
    // no tap.
    main.myClickManager().addEventListener(zone, [this, key](const PointerEvent&) { hiteventKey = key; });
    zone.setVisible(atStart == shown);
    return zone;
}

Clip& STAGE_BASE::SetMovieClipBtnEvent(std::string_view name, int key, Visibility atStart)
{
    constexpr double pressScale = 0.9;
    Clip& button = clip(name);
    main.buttonManager().addEventListenerDownUp(
        button, [this, key](const PointerEvent&) { hiteventKey = key; }, pressScale);
    button.setVisible(atStart == shown);
    return button;
}

void STAGE_BASE::start()
{
    _start();
    if (isRetry()) {
        beginPlay();
        skipOpening();
    }
}

void STAGE_BASE::_remove()
{
    main.myClickManager().removeEventListenerAll(*this);
    McUtil::stopAllMovieClips(*this);
    // The list holds plain pointers to parts of the layout, so it is emptied before the children
    // go.
    ANIM_MC_ARR.clear();
    MOVE_ANIM_MC_ARR.clear();
    removeAllChildren();
}

void STAGE_BASE::play_loop()
{
    ++ticks_;
    for (auto* fade : {&fadeMng, &fadeMng2})
        if (*fade)
            (*fade)->fadeloop();
    // The key is taken in every step, so a tap during the opening is dropped and not kept for
    // play.
    const int tapKey = std::exchange(hiteventKey, 0);
    // The pause ends before the step runs, so the hooks find their clips playing again.
    mcMove();
    runStep(tapKey);
    // The tick that ends the ending silences what they sounded before it did: the result is on its way.
    for (const std::string& sound : std::exchange(frameSounds_, {}))
        if (!playIsOver())
            STAGE_BASE::soundControl(sound);
    SE();
    // Asked after the step, so an ending begun by this tick's hooks removes the play buttons at
    // once. One begun by a drop between ticks waits for the next tick.
    if (inEnding() && !leftPlay_)
        leavePlay();
}

void STAGE_BASE::runStep(int tapKey)
{
    switch (animStat) {
    case STEP_TAIKI:
        openingStep();
        break;
    case STEP_START:
        beforeTap();
        // beforeTap may have begun an ending; the second look at the step keeps the tap from
        // reaching AtariCheck then.
        if (tapKey != 0 && animStat == STEP_START)
            AtariCheck(tapKey);
        playStep();
        break;
    case STEP_CLEAR:
    case STEP_BAD:
        runEnding();
        break;
    case STEP_CLEAR_RESULT:
        endNo = CLEAR_END;
        gotoResult("CLEAR");
        break;
    case STEP_BAD_RESULT:
        // Bad ending 2 gives endNo 2 and the tag "BAD2".
        endNo = badflg;
        gotoResult("BAD" + std::to_string(badflg));
        break;
    case STEP_END:
        break;
    }
}

bool STAGE_BASE::hitCheck(const ItemMC& item)
{
    // Outside play the item is refused without asking dropCheck.
    return animStat == STEP_START && dropCheck({item.itemNo(), item.position()});
}

void STAGE_BASE::mcAllStop()
{
    // A second pause before the next tick must not hold effects started since the first, such as
    // the menu's click.
    if (allStopFlg)
        return;
    allStopFlg = true;
    main.soundMaster().chudanSEAll();
    for (Clip* part : ANIM_MC_ARR)
        pauseTree(*part);
}

void STAGE_BASE::pauseTree(DisplayObject& object)
{
    // Only clips that were playing are noted, so that resuming does not start those that stood
    // still. The children are searched either way, since they can play inside a stopped parent.
    if (Clip* part = object.asClip(); part && part->isPlaying()) {
        part->stop();
        MOVE_ANIM_MC_ARR.emplace_back(*part);
    }
    for (const auto& inner : object.children())
        pauseTree(*inner);
}

void STAGE_BASE::mcMove()
{
    // While chudanFlg is set, the pause outlasts the tick.
    if (!allStopFlg || main.chudanFlg)
        return;
    allStopFlg = false;
    main.soundMaster().rePlaySEAll();
    // The references are weak, so a clip that went away during the pause is skipped.
    for (const auto& part : std::exchange(MOVE_ANIM_MC_ARR, {}))
        if (part)
            part->play();
}

Ending& STAGE_BASE::beginClear(Clip& clip)
{
    return beginEnding(STEP_CLEAR, &clip);
}

Ending& STAGE_BASE::beginClear()
{
    return beginEnding(STEP_CLEAR, nullptr);
}

Ending& STAGE_BASE::beginBadEnding(int number, Clip& clip)
{
    badflg = number;
    return beginEnding(STEP_BAD, &clip);
}

Ending& STAGE_BASE::beginBadEnding(int number)
{
    badflg = number;
    return beginEnding(STEP_BAD, nullptr);
}

Ending& STAGE_BASE::beginEnding(Step step, Clip* clip)
{
    // A fresh Ending carries nothing over from an earlier one. The caller adds its settings
    // through the returned reference.
    ending_ = {};
    ending_.clip_ = clip;
    if (clip)
        MovieClipStert(*clip);
    changeAnimStat(step);
    return ending_;
}

void STAGE_BASE::runEnding()
{
    for (const Clip* part : {ending_.clip_, ending_.afterScene_})
        if (part)
            readLabels(*part);
    endingStep();
    if (ending_.clip_ && ending_.afterScene_)
        coverFade(*ending_.clip_, *ending_.afterScene_, ending_.fadeLead_);

    // Where there is an after-scene, its end counts and not the first clip's.
    const Clip* lastScene = ending_.afterScene_ ? ending_.afterScene_ : ending_.clip_;
    // Time is counted in ticks, only when a duration is set: 3 seconds are over on the 72nd tick.
    const bool timeIsUp =
        ending_.duration_ && ++ending_.ticks_ >= ending_.duration_->count() * ticksPerSecond;
    const bool playedOut = ending_.endLead_ && lastScene && beforeLast(*lastScene, *ending_.endLead_);
    if (timeIsUp || playedOut)
        finishEnding();
}

void STAGE_BASE::finishEnding()
{
    // endingStep may have finished the ending earlier in this tick; without this check atEnd_
    // would be called twice.
    if (!inEnding())
        return;
    if (ending_.atEnd_)
        ending_.atEnd_();
    changeAnimStat(animStat == STEP_CLEAR ? STEP_CLEAR_RESULT : STEP_BAD_RESULT);
}

void STAGE_BASE::leavePlay()
{
    leftPlay_ = true;
    hideMoveButtons();
    // hideMoveButtons leaves this flag alone, and while it is true a later slide could bring the
    // buttons back.
    isMoveButtonVisible = false;
    if (startBtn)
        startBtn->hide();
    noStartBtnFlg = StartButtonLook::hidden;
    footerCheckFlg = BarMove::lower;
}

void STAGE_BASE::gotoResult(std::string tag)
{
    endTag = std::move(tag);
    // ResultPop::_set reads this number to choose the ending it replays.
    pro.resultNo = endNo;
    // runStep does nothing in STEP_END, so the tag is posted once.
    changeAnimStat(STEP_END);
}

} // namespace sorabi
