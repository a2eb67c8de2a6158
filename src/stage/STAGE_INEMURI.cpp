// Wake-up call: the hero has dozed off in class behind an eye mask. Take the mask off, pull a tissue from the
// box and tickle him with it. The first play is the tutorial, which teaches those three moves in turn.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_INEMURI final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { tissueBox = 1, hero, anywhere };
    enum Item { tissue = 1 };
    enum class Lesson { none, tapHero, tapBox, dragTissue };
    static constexpr int pointerDelay = 2 * ticksPerSecond;

    Clip& op_chara = SetMovieClip("op_chara", shown);
    Clip& tap_chara = SetMovieClip("tap_chara");
    Clip& tap_tish = SetMovieClip("tap_tish");
    Clip& clear_chara = SetMovieClip("clear_chara");
    Clip& mask_off = SetMovieClip("mask_off");
    Clip& yubi1 = SetMovieClip("yubi1");
    Clip& yubi2 = SetMovieClip("yubi2");
    Clip& yubi3 = SetMovieClip("yubi3");
    Clip& tutorial1MC = SetMovieClip("tutorial1MC");
    Clip& tutorial2MC = SetMovieClip("tutorial2MC");
    Clip& tutorial3MC = SetMovieClip("tutorial3MC");
    /// The panels share their timing.
    const int panelWaitFrame = labelledFrame(tutorial1MC, "waiting");
    // The first two panels each turn to a second caption before they go.
    DisplayObject& obi1 = tutorial1MC.child("obi1");
    DisplayObject& obi2 = tutorial1MC.child("obi2");
    DisplayObject& obi3 = tutorial2MC.child("obi3");
    DisplayObject& obi4 = tutorial2MC.child("obi4");
    Clip& atari_tish = SetMovieClipEvent("atari_tish", tissueBox);
    Clip& atari_slp = SetMovieClipEvent("atari_slp", hero);
    Clip& atari_zentai = SetMovieClipEvent("atari_zentai", anywhere, hidden);

    Lesson tutoStep = Lesson::none;
    int tutoCnt = 0; ///< Ticks that the player has hesitated; 0 while no pointer is due.

    void _start() override
    {
        hide(obi2, obi4);
        if (pro.getTutorialFlg()) {
            tutoStep = Lesson::tapHero;
            show(atari_zentai);
            hide(atari_slp);
        }
    }

    void skipOpening() override { restAtEnd(op_chara, 1); }

    void openingStep() override
    {
        if (!playOpening(op_chara))
            return;
        beginPlay();
        if (teaching()) {
            openPanel(tutorial1MC);
            playSE("SE_BUTTON");
        }
    }

    void AtariCheck(int key) override
    {
        switch (key) {
        case tissueBox:
            pullTissue();
            break;
        case hero:
            takeMaskOff();
            break;
        case anywhere:
            if (turnPanel())
                playSE("SE_BUTTON");
            break;
        }
    }

    void takeMaskOff()
    {
        if (!op_chara.visible())
            return;
        hide(op_chara, atari_slp);
        MovieClipStert(tap_chara, mask_off);
        if (teaching()) {
            hide(atari_tish, tutorial1MC, yubi1);
            teach(Lesson::tapBox);
        }
    }

    void pullTissue()
    {
        if (teaching() && !tap_chara.visible())
            return;
        hide(atari_tish);
        MovieClipStert(tap_tish);
        if (teaching()) {
            hide(yubi2);
            teach(Lesson::dragTissue);
        }
    }

    void playStep() override
    {
        if (teaching())
            tutorialStep();
        if (MovieClipEndCheck(tap_tish)) {
            getItem(tissue);
            hide(tap_tish);
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (drop.item != tissue || !drop.on(atari_slp) || !tap_chara.visible())
            return false;
        hide(tap_chara, yubi3, tutorial3MC);
        beginClear(clear_chara).lasts(12s).then([this] { pro.tutorialEnd(); });
        return true;
    }

    // The tutorial: a panel explains each move, and a pointer shows it if the player hesitates.

    bool teaching() const { return tutoStep != Lesson::none; }

    void teach(Lesson lesson)
    {
        tutoStep = lesson;
        tutoCnt = 0;
    }

    void tutorialStep()
    {
        if (beforeLast(tutorial3MC))
            tutoCnt = 1;
        if (beforeLast(tutorial1MC)) {
            show(atari_slp);
            tutoCnt = 1;
        }
        if (beforeLast(tap_chara)) {
            openPanel(tutorial2MC);
            playSE("SE_BUTTON");
        }
        if (tutoCnt > 0 && ++tutoCnt >= pointerDelay) {
            tutoCnt = 0;
            MovieClipStert(tutoStep == Lesson::tapHero ? yubi1 : tutoStep == Lesson::tapBox ? yubi2 : yubi3);
        }
    }

    void callBackItemGet(int) override
    {
        if (teaching())
            openPanel(tutorial3MC);
    }

    void tutorialTouch() override { dismissLastPanel(); }

    /// A panel shows itself on its second frame.
    void openPanel(Clip& panel)
    {
        McUtil::playAllMovieClips(panel);
        show(atari_zentai);
    }

    /// Moves the waiting panel on to its second caption, or sends it away. False when none waits.
    bool turnPanel()
    {
        if (tutorial1MC.currentFrame() == panelWaitFrame) {
            if (!swapCaptions(obi1, obi2))
                playOut(tutorial1MC);
            return true;
        }
        if (tutorial2MC.currentFrame() == panelWaitFrame) {
            if (!swapCaptions(obi3, obi4)) {
                tutorial2MC.gotoAndStop(1);
                hide(tutorial2MC, atari_zentai);
                show(atari_tish);
                tutoCnt = 1;
            }
            return true;
        }
        return dismissLastPanel();
    }

    static bool swapCaptions(DisplayObject& first, DisplayObject& second)
    {
        if (!first.visible())
            return false;
        hide(first);
        show(second);
        return true;
    }

    bool dismissLastPanel()
    {
        if (tutorial3MC.currentFrame() != panelWaitFrame)
            return false;
        playOut(tutorial3MC);
        tutoCnt = 1;
        return true;
    }

    void playOut(Clip& panel)
    {
        panel.gotoAndPlay(panelWaitFrame + 1);
        hide(atari_zentai);
    }
};

} // namespace

SORABI_STAGE(STAGE_INEMURI)

} // namespace sorabi
