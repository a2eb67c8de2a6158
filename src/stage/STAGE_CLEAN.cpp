// Cleaning duty: the hero has dozed off in the yard. Take the principal's wig, and the glare off his head and
// the statue's wakes the hero. Put the wig on the statue before sweeping, or that glare sets the leaves
// alight.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_CLEAN final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { leftWindow = 1, rightWindow };
    enum Item { wig = 1 };
    enum BadEnding { caughtNapping = 1, fire };

    Clip& normal_hizasi = SetMovieClip("normal_hizasi", shown);
    Clip& op_chara = SetMovieClip("op_chara", shown);
    Clip& normal_douzou = SetMovieClip("normal_douzou", shown);
    Clip& bad1_chara = SetMovieClip("bad1_chara");
    Clip& mado_tap = SetMovieClip("mado_tap", shown);
    Clip& bad2_chara = SetMovieClip("bad2_chara");
    Clip& clear_chara = SetMovieClip("clear_chara");
    Clip& sorabi_getup = SetMovieClip("sorabi_getup");
    Clip& katura = SetMovieClip("katura", shown);
    Clip& katura_douzou = SetMovieClip("katura_douzou");
    Clip& atari_madoL = SetMovieClipEvent("atari_madoL", leftWindow);
    Clip& atari_madoR = SetMovieClipEvent("atari_madoR", rightWindow);
    Clip& atari_douzou = clip("atari_douzou");

    void _start() override { noStartBtnFlg = StartButtonLook::hidden; }

    void skipOpening() override
    {
        noStartBtnFlg = StartButtonLook::dimmed;
        restAtEnd(op_chara);
    }

    void openingStep() override
    {
        if (openingDue(op_chara))
            MovieClipStert(op_chara);
        if (!op_chara.onLastFrame())
            return;
        beginPlay();
        isMoveButtonVisible = true;
        show(*startBtn);
        startBtnEnabled(false);
    }

    void AtariCheck(int key) override
    {
        switch (key) {
        case leftWindow:
            hide(mado_tap, op_chara);
            beginBadEnding(caughtNapping, bad1_chara).lasts(9s);
            break;
        case rightWindow:
            tapRightWindow();
            break;
        }
    }

    /// The first tap opens it. Once it stands open, a second one lifts the wig.
    void tapRightWindow()
    {
        if (mado_tap.currentFrame() == 1) {
            mado_tap.gotoAndPlay(2);
            hide(atari_madoL);
        } else if (mado_tap.onLastFrame()) {
            MovieClipStert(katura);
            hide(atari_madoR);
        }
    }

    void playStep() override
    {
        if (beforeLast(katura)) {
            getItem(wig);
            katura.gotoAndStop(katura.totalFrames());
        }
        if (beforeLast(sorabi_getup))
            startBtnEnabled(true);
    }

    void callBackItemGet(int itemNo) override
    {
        if (itemNo != wig)
            return;
        MovieClipStert(sorabi_getup);
        hide(normal_hizasi, op_chara, *startBtn);
    }

    bool goToStartGame() override
    {
        // A press that arrives together with the wig's drop must not turn the clear into a fire.
        if (animStat == STEP_START) {
            hide(sorabi_getup);
            beginBadEnding(fire, bad2_chara).lasts(12s);
        }
        return true;
    }

    bool dropCheck(const Drop& drop) override
    {
        if (!sorabi_getup.onLastFrame() || drop.item != wig || !drop.on(atari_douzou))
            return false;
        hide(normal_douzou, sorabi_getup);
        beginClear(katura_douzou).lasts(13s);
        return true;
    }

    void endingStep() override
    {
        if (animStat == STEP_CLEAR && beforeLast(katura_douzou)) {
            MovieClipStert(clear_chara);
            hide(mado_tap, katura, katura_douzou);
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_CLEAN)

} // namespace sorabi
