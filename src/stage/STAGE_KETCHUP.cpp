// Out of reach: sent to the supermarket for ketchup, the hero dozes on his feet and follows the view from the
// tasting corner to the seasoning shelf, where the last bottle stands too high for him. Lend the corner's
// staff the megaphone, so that she can send her crowd off to a sale and spare her scissors, and open the box
// of new stock under the shelf with them.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_KETCHUP final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        staff = 1,
        hotSauce,
        ketchupBottle,
        boxes,
        megaphoneOnTheCrates,
        scissorsInHerPocket,
        staffAsDropZone,
        boxAsDropZone,
    };
    enum Item { megaphoneItem = 1, scissorsItem };
    enum Bad { ateEverySample = 1, tooHot, fellOffTheBoxes };

    Clip& openingAnim = SetMovieClip("openingAnim");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& openingAnim_after = SetMovieClip("openingAnim_after");
    Clip& bad2Anim_after = SetMovieClip("bad2Anim_after");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& normal_sleep_right = SetMovieClip("normal_sleep_right");
    Clip& normal_sleep_left = SetMovieClip("normal_sleep_left");
    Clip& deathSauce = SetMovieClip("deathSauce", shown);
    Clip& ketchup = SetMovieClip("ketchup", shown);
    Clip& cardboard_top = SetMovieClip("cardboard_top", shown);
    Clip& cardboard_under = SetMovieClip("cardboard_under", shown);
    Clip& megaphone = SetMovieClip("megaphone", shown);
    Clip& sausage = SetMovieClip("sausage", shown);
    Clip& tastingCorner = SetMovieClip("tastingCorner", shown);
    Clip& mob_front = SetMovieClip("mob_front", shown);
    Clip& mob_back = SetMovieClip("mob_back", shown);
    Clip& staffAnim = SetMovieClip("staffAnim", shown);
    Clip& staffAnim_scissorsTake = SetMovieClip("staffAnim_scissorsTake");
    Clip& megaphoneAnim = SetMovieClip("megaphoneAnim");
    Clip& hitArea_staff = SetMovieClipEvent("hitArea_staff", staff);
    Clip& hitArea_deathSauce = SetMovieClipEvent("hitArea_deathSauce", hotSauce);
    Clip& hitArea_ketchup = SetMovieClipEvent("hitArea_ketchup", ketchupBottle);
    Clip& hitArea_cardboard = SetMovieClipEvent("hitArea_cardboard", boxes);
    Clip& hitArea_megaphone = SetMovieClipEvent("hitArea_megaphone", megaphoneOnTheCrates);
    Clip& hitArea_scissors = SetMovieClipEvent("hitArea_scissors", scissorsInHerPocket, hidden);
    // Where the megaphone and the scissors go. Their taps do nothing.
    Clip& swipeArea_staff = SetMovieClipEvent("swipeArea_staff", staffAsDropZone);
    Clip& swipeArea_cardboard = SetMovieClipEvent("swipeArea_cardboard", boxAsDropZone);
    /// The opening's first picture, over the shop while the title call is up.
    Clip& home = clip("home");
    Clip& fade = clip("fade");

    bool isMegaphoneMoved = false;

    void _start() override
    {
        fadeMng.emplace(fade);
        // The crowd stands on its single frame, but the people in it move.
        for (Clip* still : {&mob_front, &mob_back})
            letMove(*still);
    }

    static void letMove(Clip& still)
    {
        for (const auto& inner : still.children())
            McUtil::playAllMovieClips(*inner);
    }

    void skipOpening() override
    {
        hide(home);
        startAtEnd(openingAnim_after);
        MovieClipStert(sausage, staffAnim);
        isMoveButtonVisible = true;
    }

    // At home the ketchup bottle is empty; under the cover he walks to the shop, and finds the tasting
    // corner.
    void openingStep() override
    {
        // The staff's calls are heard only while the day begins; in play she serves in silence.
        readLabels(staffAnim);
        if (openingDue(openingAnim)) {
            hide(home);
            MovieClipStert(openingAnim);
        }
        coverFade(openingAnim, openingAnim_after);
        if (fadeIs(FADE_MODE_ANIMSTART))
            MovieClipStert(staffAnim, sausage);
        if (beforeLast(openingAnim_after)) {
            offerMove(Side::right);
            beginPlay();
        }
    }

    /// The hero follows the view: as a slide sets off, he hurries after it to the tile it is bound for.
    void setTileNo(int tileNo) override
    {
        STAGE_BASE::setTileNo(tileNo);
        if (tileNo == 1 && animStat == STEP_START && !isRetry()) {
            hide(normal_sleep_right);
            MovieClipFirstStert(normal_sleep_left);
        } else if (tileNo == 2) {
            hide(openingAnim_after, normal_sleep_left);
            MovieClipFirstStert(normal_sleep_right);
        }
    }

    void AtariCheck(int key) override
    {
        switch (key) {
        case staff: // she spares the sleepy boy a sample, and he does not stop at one
            hide(hitArea_staff, openingAnim_after, normal_sleep_left, staffAnim, tastingCorner, sausage);
            beginBadEnding(ateEverySample, bad1Anim).endsBeforeLast(1);
            break;
        case hotSauce: // as red as ketchup, to eyes half shut
            hide(hitArea_deathSauce, normal_sleep_right, deathSauce);
            goHome("to_home_hot");
            beginBadEnding(tooHot, bad2Anim).fadesTo(bad2Anim_after).endsBeforeLast(1);
            break;
        case ketchupBottle: // he climbs the boxes for it
            hide(hitArea_ketchup, normal_sleep_right, cardboard_top, cardboard_under, ketchup);
            beginBadEnding(fellOffTheBoxes, bad3Anim).endsBeforeLast(1);
            break;
        case boxes:
            hide(hitArea_cardboard, normal_sleep_right, cardboard_top, cardboard_under);
            beginBadEnding(fellOffTheBoxes, bad3Anim).endsBeforeLast(1);
            break;
        case megaphoneOnTheCrates:
            hide(hitArea_megaphone, megaphone);
            getItem(megaphoneItem);
            break;
        case scissorsInHerPocket:
            hide(hitArea_scissors, megaphoneAnim);
            show(staffAnim_scissorsTake);
            letMove(staffAnim_scissorsTake);
            getItem(scissorsItem);
            break;
        }
    }

    void playStep() override
    {
        if (!isMegaphoneMoved && MovieClipEndCheck(megaphoneAnim)) {
            isMegaphoneMoved = true;
            show(hitArea_scissors);
            offerMove(Side::right);
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (drop.item == megaphoneItem && drop.on(swipeArea_staff))
            lendTheMegaphone();
        else if (drop.item == scissorsItem && drop.on(swipeArea_cardboard))
            openTheBox();
        else
            return false;
        return true;
    }

    /// She calls out a time sale, and her crowd runs off to it. The player stays with her until it is over.
    void lendTheMegaphone()
    {
        hide(swipeArea_staff, hitArea_staff, staffAnim, tastingCorner, sausage, mob_front, mob_back);
        playSE("SE_NOTICE");
        rightButton->hide();
        MovieClipStert(megaphoneAnim);
    }

    void openTheBox()
    {
        hide(swipeArea_cardboard, hitArea_scissors, normal_sleep_right);
        playSE("SE_PYUI");
        goHome("to_home");
        beginClear(clearAnim).fadesTo(clearAnim_after).endsBeforeLast(1);
    }

    /// The cover that takes him home says so, and shows the bottle he carries; his supper waits on the
    /// first tile.
    void goHome(const char* withTheBottle)
    {
        fade.child("to_shop").hide();
        fade.child(withTheBottle).show();
    }

    /// Home is drawn on the first tile, and the cover takes the stage there from wherever the ending began.
    void endingStep() override
    {
        if (fadeIs(FADE_MODE_RETURN))
            setX(0);
    }
};

} // namespace

SORABI_STAGE(STAGE_KETCHUP)

} // namespace sorabi
