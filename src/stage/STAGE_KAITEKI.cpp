// A comfortable ride: the hero dozes on a sunny train between a mother whose baby will not stop crying and a
// big man who sweats and spreads. Calm the baby, send the man off with a cold drink, draw the curtain, and
// only then give the hero his eye mask. The mask ends the stage, and what is still undone decides how.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_KAITEKI final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { pacifierOnTheFloor = 1, passerByDrink, curtain };
    enum Item { eyeMask = 1, pacifier, tapioca };
    enum Bad { babyCries = 1, manLeansOn, sunburn };

    Clip& openingAnim = SetMovieClip("openingAnim", shown);
    Clip& bad1Anim1 = SetMovieClip("bad1Anim1");
    Clip& bad1Anim2 = SetMovieClip("bad1Anim2");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& bad2Anim_after = SetMovieClip("bad2Anim_after");
    Clip& bad3Anim_after = SetMovieClip("bad3Anim_after");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& mob_tapioka_have = SetMovieClip("mob_tapioka_have", shown);
    Clip& mob_tapioka_none = SetMovieClip("mob_tapioka_none");
    Clip& normal_debu = SetMovieClip("normal_debu", shown);
    Clip& women = SetMovieClip("women", shown);
    Clip& curtain_open = SetMovieClip("curtain_open", shown);
    Clip& curtain_close = SetMovieClip("curtain_close");
    Clip& osyaburi = SetMovieClip("osyaburi", shown);
    Clip& osyaburiAnim = SetMovieClip("osyaburiAnim");
    Clip& debuAnim = SetMovieClip("debuAnim");
    Clip& haikei = SetMovieClip("haikei");
    Clip& fade = clip("fade");
    Clip& hitArea_osyaburi = SetMovieClipEvent("hitArea_osyaburi", pacifierOnTheFloor);
    Clip& hitArea_tapioka = SetMovieClipEvent("hitArea_tapioka", passerByDrink);
    Clip& hitArea_curtain = SetMovieClipEvent("hitArea_curtain", curtain);
    Clip& swipeArea_sleep = clip("swipeArea_sleep");
    Clip& swipeArea_sleep_moved = clip("swipeArea_sleep_moved");
    Clip& swipeArea_woman = clip("swipeArea_woman");
    Clip& swipeArea_debu = clip("swipeArea_debu");

    bool isMoving = false; ///< The baby or the man is being seen to.
    bool isOsyaburiMoved = false;
    bool isDebuMoved = false;
    bool isCurtainClose = false;

    void _start() override
    {
        hide(swipeArea_sleep_moved);
        fadeMng.emplace(fade);
    }

    // There is no opening: the ride is under way as soon as the title call is over.
    void openingStep() override
    {
        if (!openingDue(haikei))
            return;
        startTheRide();
        beginPlay();
    }

    void skipOpening() override { startTheRide(); }

    void startTheRide()
    {
        MovieClipStert(women, normal_debu, haikei);
        // The still parts have a single frame; playing them only lets the people in them breathe.
        McUtil::playAllMovieClips(openingAnim);
        McUtil::playAllMovieClips(mob_tapioka_have);
        getNoPopItem(eyeMask);
    }

    void AtariCheck(int key) override
    {
        if (isMoving)
            return;
        switch (key) {
        case pacifierOnTheFloor:
            hide(hitArea_osyaburi, osyaburi);
            getItem(pacifier);
            break;
        case passerByDrink:
            hide(hitArea_tapioka, mob_tapioka_have);
            MovieClipStert(mob_tapioka_none);
            getItem(tapioca);
            break;
        case curtain:
            playSE("SE_CURTAIN");
            hide(hitArea_curtain, curtain_open);
            show(curtain_close);
            McUtil::playAllMovieClips(curtain_close);
            isCurtainClose = true;
            break;
        }
    }

    void playStep() override
    {
        if (!isOsyaburiMoved && beforeLast(osyaburiAnim)) {
            isOsyaburiMoved = true;
            isMoving = false;
        }
        if (!isDebuMoved && beforeLast(debuAnim)) {
            isDebuMoved = true;
            isMoving = false;
            show(swipeArea_sleep_moved);
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        if (drop.item == pacifier && drop.on(swipeArea_woman))
            calmTheBaby();
        else if (drop.item == tapioca && drop.on(swipeArea_debu))
            coolTheMan();
        else if (drop.item == eyeMask && !isDebuMoved && drop.on(swipeArea_sleep))
            maskWhileWedged();
        else if (drop.item == eyeMask && isDebuMoved && drop.on(swipeArea_sleep_moved))
            maskWhileStretchedOut();
        else
            return false;
        playSE("SE_NOTICE");
        return true;
    }

    void calmTheBaby()
    {
        isMoving = true;
        hide(swipeArea_woman, women);
        MovieClipStert(osyaburiAnim);
    }

    // He drinks it down and goes off for another, and the hero has the seat to himself.
    void coolTheMan()
    {
        isMoving = true;
        hide(swipeArea_debu, swipeArea_sleep, normal_debu, openingAnim);
        MovieClipStert(debuAnim);
    }

    // The curtain does not matter yet: with the man beside him, he is crushed before the sun can burn him.
    void maskWhileWedged()
    {
        hide(swipeArea_sleep, openingAnim, debuAnim);
        if (!isOsyaburiMoved) {
            hide(women);
            beginBadEnding(babyCries, bad1Anim1).endsBeforeLast(24);
        } else {
            hide(normal_debu);
            beginBadEnding(manLeansOn, bad2Anim).fadesTo(bad2Anim_after, 6).endsBeforeLast(38);
        }
    }

    void maskWhileStretchedOut()
    {
        hide(swipeArea_sleep_moved, debuAnim);
        if (!isOsyaburiMoved) {
            hide(women);
            beginBadEnding(babyCries, bad1Anim2).endsBeforeLast(24);
        } else if (!isCurtainClose) {
            beginBadEnding(sunburn, bad3Anim).fadesTo(bad3Anim_after, 1).endsBeforeLast(30);
        } else {
            beginClear(clearAnim).fadesTo(clearAnim_after, 6).endsBeforeLast(15);
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_KAITEKI)

} // namespace sorabi
