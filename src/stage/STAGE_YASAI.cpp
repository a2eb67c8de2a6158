// Sneak him his vegetables: the hero will not touch the salad, so Mother means to turn it into juice. He must
// not see it go in (the plush koala sends him to sleep), and he must not taste it (an apple sees to that).

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

// Decides the ending from which clips are visible: chara_ningyo means the hero cannot see the
// mixer, appleIn means the juice will be sweet. Taps yield the plush and the apple, dropCheck
// spends them on the hero or the mixer, and a tap on the salad makes the juice and picks one of
// four endings from those two facts. The plush dropped in the mixer gives the fourth bad ending.
// No separate flags are kept, so a clip hidden or shown out of turn changes the outcome.
class STAGE_YASAI final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { cushion = 1, salad, fridge };
    enum Item { plush = 1, apple };

    Clip& op_chara = SetMovieClip("op_chara", shown);
    Clip& appleIn = SetMovieClip("appleIn");           ///< Shown while the apple is in the mixer.
    Clip& chara_ningyo = SetMovieClip("chara_ningyo"); ///< Shown while the hero sleeps.
    Clip& chara_apple = SetMovieClip("chara_apple");
    Clip& bad1_chara = SetMovieClip("bad1_chara");
    Clip& bad2_chara = SetMovieClip("bad2_chara");
    Clip& bad3_chara = SetMovieClip("bad3_chara");
    Clip& bad4_chara = SetMovieClip("bad4_chara");
    Clip& clear_chara = SetMovieClip("clear_chara");
    Clip& normal_cushion = SetMovieClip("normal_cushion", shown);
    Clip& normal_koara = SetMovieClip("normal_koara", shown);
    // Has to be declared above the frame numbers below it: members are initialised in order of
    // declaration, and those numbers are looked up in this clip.
    Clip& normal_reizou = SetMovieClip("normal_reizou", shown);
    // The fridge's frames are its states.
    const int shut = labelledFrame(normal_reizou, "shut");
    const int opened = labelledFrame(normal_reizou, "opened");
    const int emptied = labelledFrame(normal_reizou, "emptied");
    const int shutAgain = labelledFrame(normal_reizou, "shut_again");
    Clip& atari_ningyo = SetMovieClipEvent("atari_ningyo", cushion);
    Clip& atari_sarada = SetMovieClipEvent("atari_sarada", salad);
    Clip& atari_reizou = SetMovieClipEvent("atari_reizou", fridge);
    // This and atari_sleep are plain clips without a tap number; they serve only as targets in
    // dropCheck.
    Clip& atari_mix = clip("atari_mix");
    Clip& atari_sleep = clip("atari_sleep");

    void skipOpening() override { restAtEnd(op_chara); }

    void openingStep() override
    {
        if (playOpening(op_chara))
            beginPlay();
    }

    void beforeTap() override
    {
        // The apple given to the hero is only lent: once his clip has ended he returns to his
        // first pose and the apple is handed out again, so it can still go into the mixer.
        if (!MovieClipEndCheck(chara_apple))
            return;
        hide(chara_apple);
        show(op_chara);
        getItem(apple);
    }

    void AtariCheck(int key) override
    {
        // Taps wait until the apple has settled in the mixer and the hero has fallen asleep, so
        // the juice cannot be started halfway through either.
        if (appleIn.isPlaying() || chara_ningyo.isPlaying())
            return;
        switch (key) {
        case cushion:
            searchCushion();
            break;
        case salad:
            makeJuice();
            break;
        case fridge:
            searchFridge();
            break;
        }
    }

    void searchCushion()
    {
        // Two taps are needed: the first, on frame 1, moves the cushion, and one on the last frame
        // takes the plush. Taps on the frames between do nothing.
        if (normal_cushion.currentFrame() == 1) {
            normal_cushion.gotoAndPlay(2);
            playSE("SE_NUNOSURE");
        } else if (normal_cushion.onLastFrame()) {
            hide(normal_koara, atari_ningyo);
            getItem(plush);
        }
    }

    void searchFridge()
    {
        if (normal_reizou.currentFrame() == shut) {
            normal_reizou.gotoAndStop(opened);
            playSE("SE_RENZI_OP");
        } else if (normal_reizou.currentFrame() == opened) {
            normal_reizou.gotoAndStop(emptied);
            hide(atari_reizou);
            getItem(apple);
        }
    }

    void callBackItemGet(int itemNo) override
    {
        // The fridge closes only after the apple taken from it. When beforeTap hands the apple out
        // again the fridge already stands on shutAgain, so neither the frame nor the sound is
        // repeated.
        if (itemNo == apple && normal_reizou.currentFrame() == emptied) {
            normal_reizou.gotoAndStop(shutAgain);
            playSE("SE_RENZI_CLO");
        }
    }

    void makeJuice()
    {
        // Both facts are read before the hide below; afterwards they would be false and every
        // juice would lead to bad ending 1.
        const bool unseen = chara_ningyo.visible();
        const bool sweet = appleIn.visible();
        hide(op_chara, chara_ningyo, appleIn);
        playSE("SE_PYUI");
        if (unseen && sweet)
            beginClear(clear_chara).lasts(14s);
        else if (unseen)
            beginBadEnding(3, bad3_chara).lasts(13s);
        else if (sweet)
            beginBadEnding(2, bad2_chara).lasts(9s);
        else {
            bad1_chara.child("dropped_apple").setVisible(chara_apple.visible()); // startled, he lets it fall
            beginBadEnding(1, bad1_chara).lasts(8s);
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        // Tested before the check on op_chara, since the apple may go into the mixer while the
        // hero sleeps.
        if (drop.item == apple && drop.on(atari_mix)) {
            MovieClipStert(appleIn);
            playSE("SE_HYOI");
            return true;
        }
        if (!op_chara.visible()) // he is asleep, or busy with the apple
            return false;
        if (drop.on(atari_sleep)) {
            hide(op_chara);
            MovieClipFirstStert(drop.item == plush ? chara_ningyo : chara_apple);
            playSE(drop.item == plush ? "SE_PYUI" : "SE_PAKA");
            return true;
        }
        if (drop.item == plush && drop.on(atari_mix)) {
            // Must come before the hide below, which would make appleIn read as absent.
            for (const char* part : {"apple", "apple_whirl", "apple_juice"}) // the apple goes round with it
                bad4_chara.child(part).setVisible(appleIn.visible());
            hide(op_chara, appleIn);
            beginBadEnding(4, bad4_chara).lasts(6s);
            playSE("SE_PYUI");
            return true;
        }
        return false;
    }
};

} // namespace

SORABI_STAGE(STAGE_YASAI)

} // namespace sorabi
