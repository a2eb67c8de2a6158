// Drowsy in a test: the hero dreams of a koala instead of his sums. Rub the dream out with the eraser, then
// put the textbook into the empty bubble, and he dreams the answers.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

// Runs one stage as a small state machine whose only progress marker is which clip of the hero is
// showing. Taps arrive in AtariCheck and either collect an item or wake trouble through nudgeHero;
// items come back through dropCheck, which swaps the hero's clip or begins an ending. Both ask
// dreamsOfKoala and erasing first, so the same tap or drop leads to different results before,
// during and after the rubbing out. Once an ending runs, endingStep handles what must follow its
// frames.
class STAGE_TEST final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { hero = 1, bubble, eraserOnDesk, schoolBag };
    enum Item { textbook = 1, eraser };
    enum BadEnding { doodle = 1, deepSleep, nightmare };
    static constexpr double slideDistance = 375;

    Clip& bad1_after = SetMovieClip("bad1_after");
    Clip& clear_after = SetMovieClip("clear_after");
    Clip& clear_chara = SetMovieClip("clear_chara");
    // Members initialise in declaration order, so this must stay below clear_chara, which it
    // reads; the two slide frames depend on bad3_chara in the same way.
    const int penPickedUpFrame = labelledFrame(clear_chara, "pen_taken");
    Clip& bad1_chara = SetMovieClip("bad1_chara");
    Clip& bad3_chara = SetMovieClip("bad3_chara");
    const int slideFirstFrame = labelledFrame(bad3_chara, "outgrowing");
    const int slideLastFrame = labelledFrame(bad3_chara, "outgrown");
    Clip& bad2_chara = SetMovieClip("bad2_chara");
    Clip& kesi_chara = SetMovieClip("kesi_chara");
    Clip& op_chara = SetMovieClip("op_chara", shown);
    Clip& normal_kesi = SetMovieClip("normal_kesi", shown);
    Clip& normal_pen = SetMovieClip("normal_pen", shown);
    Clip& normal_rand = SetMovieClip("normal_rand", shown);
    Clip& normal_mob = SetMovieClip("normal_mob");
    Clip& atari_sleep = SetMovieClipEvent("atari_sleep", hero);
    // AtariCheck has no case for this key; the area matters as the drop target in dropCheck.
    Clip& atari_hukidasi = SetMovieClipEvent("atari_hukidasi", bubble);
    Clip& atari_kesi = SetMovieClipEvent("atari_kesi", eraserOnDesk);
    Clip& atari_rand = SetMovieClipEvent("atari_rand", schoolBag);

    void _start() override
    {
        MovieClipStert(normal_mob);
        fadeMng.emplace(clip("fade"));
    }

    void skipOpening() override { startAtEnd(op_chara); }

    void openingStep() override
    {
        if (openingDue(op_chara))
            playSE("SE_SLEEP");
        if (playOpening(op_chara))
            beginPlay();
    }

    // Hiding op_chara is what records that the dream is gone, so hiding it for another reason also
    // changes how later taps and drops are judged.
    bool dreamsOfKoala() const { return op_chara.visible(); }
    bool erasing() const { return kesi_chara.isPlaying(); }

    void AtariCheck(int key) override
    {
        if (erasing())
            return;
        switch (key) {
        case hero:
            nudgeHero();
            break;
        case eraserOnDesk:
            hide(normal_kesi, atari_kesi);
            getItem(eraser);
            break;
        case schoolBag:
            hide(normal_rand, atari_rand);
            getItem(textbook);
            break;
        }
    }

    void nudgeHero()
    {
        playSE("SE_PYUI");
        if (dreamsOfKoala()) {
            hide(op_chara, normal_pen);
            beginBadEnding(doodle, bad1_chara).fadesTo(bad1_after).lasts(10s);
        } else {
            hide(kesi_chara, normal_pen, normal_mob);
            beginBadEnding(deepSleep, bad2_chara).lasts(10s);
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (erasing() || !drop.on(atari_hukidasi))
            return false;
        // The eraser begins no ending. It only swaps the clips, so a textbook dropped once
        // kesi_chara stops playing reaches the clear, while one dropped before the eraser brings
        // the nightmare.
        if (drop.item == eraser) {
            hide(op_chara);
            MovieClipStert(kesi_chara);
        } else if (dreamsOfKoala()) {
            hide(op_chara, normal_mob);
            playSE("SE_PYUI");
            beginBadEnding(nightmare, bad3_chara).lasts(11s);
        } else {
            hide(kesi_chara, normal_mob);
            beginClear(clear_chara).fadesTo(clear_after).lasts(14s);
        }
        return true;
    }

    void endingStep() override
    {
        if (showsFrame(clear_chara, penPickedUpFrame))
            hide(normal_pen);
        if (fadeIs(FADE_MODE_RETURN))
            stopSE("SE_KAKU");
        followGrowingDream();
    }

    /// The nightmare outgrows the screen, so the whole stage slides down to show it.
    void followGrowingDream()
    {
        const int steps = slideLastFrame - slideFirstFrame;
        const int frame = bad3_chara.currentFrame();
        // Setting the exact distance here removes rounding error and any shortfall from skipped
        // frames. With 25 steps, for example, each earlier frame adds 15, and 25 of them make 375.
        if (frame == slideLastFrame)
            setY(slideDistance);
        else if (frame >= slideFirstFrame && frame < slideLastFrame)
            setY(y() + slideDistance / steps);
    }
};

} // namespace

SORABI_STAGE(STAGE_TEST)

} // namespace sorabi
