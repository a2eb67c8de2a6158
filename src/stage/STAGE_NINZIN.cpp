// No leftovers: the hero has dozed off over the carrots that he picked out of his stew. One tap decides it.
// With the teacher paged away, he can swap them for the heroine's broccoli.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_NINZIN final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { teacher = 1, hero, speaker };

    Clip& clear_chara = SetMovieClip("clear_chara");
    Clip& op_hiroin = SetMovieClip("op_hiroin", shown);
    Clip& sensei_speaker = SetMovieClip("sensei_speaker");
    Clip& normal_hiroin_kyusyoku = SetMovieClip("normal_hiroin_kyusyoku", shown);
    Clip& bad2_chara = SetMovieClip("bad2_chara");
    Clip& normal_speaker = SetMovieClip("normal_speaker", shown);
    Clip& bad1_chara = SetMovieClip("bad1_chara");
    Clip& op_chara = SetMovieClip("op_chara", shown);
    Clip& clear_hiroin_asi = SetMovieClip("clear_hiroin_asi");
    Clip& hiroin_asi = clip("hiroin_asi");
    Clip& atari_sensei = SetMovieClipEvent("atari_sensei", teacher);
    Clip& atari_sleep = SetMovieClipEvent("atari_sleep", hero);
    Clip& atari_speaker = SetMovieClipEvent("atari_speaker", speaker);

    void skipOpening() override
    {
        MovieClipStert(op_hiroin);
        restAtEnd(op_chara);
    }

    void openingStep() override
    {
        if (playOpening(op_chara, op_hiroin))
            beginPlay();
    }

    void AtariCheck(int key) override
    {
        switch (key) {
        case teacher: // he sees to it that the carrots are eaten
            hide(op_chara);
            playSE("SE_PYUI");
            beginBadEnding(2, bad2_chara).lasts(15s);
            break;
        case hero: // he tries to pass them on under the teacher's nose
            hide(op_chara);
            playSE("SE_PYUI");
            beginBadEnding(1, bad1_chara).lasts(5s);
            break;
        case speaker:
            pageTeacher();
            break;
        }
    }

    void pageTeacher()
    {
        playSE("SE_KACHI");
        playSE("SE_PINPONPANPON");
        hide(op_chara, op_hiroin, normal_hiroin_kyusyoku, hiroin_asi, normal_speaker);
        show(clear_chara, clear_hiroin_asi);
        beginClear(sensei_speaker).lasts(21s);
    }

    void endingStep() override
    {
        if (beforeLast(sensei_speaker))
            MovieClipStert(clear_chara, clear_hiroin_asi);
    }
};

} // namespace

SORABI_STAGE(STAGE_NINZIN)

} // namespace sorabi
