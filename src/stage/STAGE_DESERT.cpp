// Parched in the desert: the hero has dozed off in the sand beside a hungry camel, with nothing but an empty
// bottle. Feed the camel the cactus, and it digs up a strongbox; open it, and a lamp genie comes out, who
// fills the bottle. The bottle can be tried on the hero as often as one likes: it is empty, and comes back.
//
// One tile, no cover, no music: every ending hands over at a frame of its own clip.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_DESERT final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { scorpion = 1, stickInTheSand, cactus, camel, strongbox, hero, camelDrop, genieDrop };
    enum Item { emptyBottle = 1, cactusItem };
    enum Bad { scorpionScare = 1, waitingForRescue, pricklyDrink };

    Clip& openingAnim = SetMovieClip("openingAnim");
    Clip& openingAnim_camel = SetMovieClip("openingAnim_camel");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad1Anim_stand = SetMovieClip("bad1Anim_stand");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad2Anim_stand = SetMovieClip("bad2Anim_stand");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& sasori = SetMovieClip("sasori", shown);
    Clip& stick = SetMovieClip("stick", shown);
    Clip& saboten_right = SetMovieClip("saboten_right", shown); // frame 1 on its stand, frame 2 taken
    Clip& sand = SetMovieClip("sand", shown);
    Clip& camelTap = SetMovieClip("camelTap");
    Clip& emptyBottleSwipe = SetMovieClip("emptyBottleSwipe");
    Clip& sabotenAnim = SetMovieClip("sabotenAnim");
    Clip& sabotenAnim_camel = SetMovieClip("sabotenAnim_camel");
    Clip& strongboxAnim = SetMovieClip("strongboxAnim");
    Clip& strongboxAnim_stand = SetMovieClip("strongboxAnim_stand");
    Clip& strongboxAnim_majin = SetMovieClip("strongboxAnim_majin");
    Clip& majin_disappear = SetMovieClip("majin_disappear");
    Clip& hitArea_sasori = SetMovieClipEvent("hitArea_sasori", scorpion);
    Clip& hitArea_stick = SetMovieClipEvent("hitArea_stick", stickInTheSand);
    Clip& hitArea_saboten = SetMovieClipEvent("hitArea_saboten", cactus);
    Clip& hitArea_camel = SetMovieClipEvent("hitArea_camel", camel);
    Clip& hitArea_strongbox = SetMovieClipEvent("hitArea_strongbox", strongbox, hidden);
    // The three drop zones also take taps, which do nothing.
    Clip& swipeArea_sleep = SetMovieClipEvent("swipeArea_sleep", hero);
    Clip& swipeArea_camel = SetMovieClipEvent("swipeArea_camel", camelDrop);
    Clip& swipeArea_devil = SetMovieClipEvent("swipeArea_devil", genieDrop, hidden);

    bool isMoving = false;     ///< The camel reacts, the bottle is tried, the camel eats, or the box opens.
    bool isCamelMoved = false; ///< The camel's reaction has been closed.
    bool isEmptyBottoleMoved = false; ///< The bottle scene has been closed.
    bool isSabotenMoved = false;      ///< The camel has eaten the cactus.
    bool isStrongboxMoved = false;    ///< The strongbox is open and the genie is out.

    void skipOpening() override
    {
        startAtEnd(openingAnim);
        startAtEnd(openingAnim_camel);
        MovieClipStert(sasori);
        getNoPopItem(emptyBottle);
    }

    void openingStep() override
    {
        const bool over = playOpening(openingAnim, openingAnim_camel, sasori);
        readLabels(openingAnim_camel);
        if (!over)
            return;
        getNoPopItem(emptyBottle);
        beginPlay();
    }

    void beforeTap() override { readLabels(emptyBottleSwipe, camelTap, sabotenAnim, strongboxAnim); }

    void AtariCheck(int key) override
    {
        if (isMoving)
            return;
        switch (key) {
        case scorpion:
            hide(hitArea_sasori, sasori);
            beginBadForm(scorpionScare, bad1Anim, bad1Anim_stand);
            break;
        case stickInTheSand:
            hide(hitArea_stick, stick);
            beginBadForm(waitingForRescue, bad2Anim, bad2Anim_stand);
            break;
        case cactus:
            hide(hitArea_saboten);
            saboten_right.gotoAndStop(2);
            getItem(cactusItem);
            break;
        case camel:
            if (isSabotenMoved)
                return;
            isCamelMoved = false;
            isMoving = true;
            hide(openingAnim_camel);
            MovieClipFirstStert(camelTap);
            break;
        case strongbox:
            isMoving = true;
            hide(hitArea_strongbox);
            playSE("SE_RENZI_OP");
            MovieClipStert(strongboxAnim, strongboxAnim_stand, strongboxAnim_majin);
            break;
        }
    }

    /// Bad endings 1 and 2 play one form before the camel has eaten, and another after, when it stands by the
    /// hole it dug; once the box is open, the genie vanishes as well.
    void beginBadForm(Bad bad, Clip& before, Clip& after)
    {
        hide(openingAnim);
        if (!isSabotenMoved) {
            hide(openingAnim_camel);
            beginBadEnding(bad, before).endsBeforeLast(bad == scorpionScare ? 40 : 25);
            return;
        }
        hide(sabotenAnim_camel, strongboxAnim_stand, strongboxAnim_majin);
        beginBadEnding(bad, after).endsBeforeLast(bad == scorpionScare ? 40 : 28);
        if (isStrongboxMoved)
            MovieClipStert(majin_disappear);
    }

    void playStep() override
    {
        if (!isCamelMoved && MovieClipEndCheck(camelTap)) {
            isCamelMoved = true;
            isMoving = false;
            hide(camelTap);
            show(openingAnim_camel);
        }
        if (!isEmptyBottoleMoved && MovieClipEndCheck(emptyBottleSwipe)) {
            isEmptyBottoleMoved = true;
            isMoving = false;
            hide(emptyBottleSwipe);
            show(openingAnim);
            getNoPopItem(emptyBottle);
        }
        if (!isSabotenMoved && MovieClipEndCheck(sabotenAnim)) {
            isSabotenMoved = true;
            isMoving = false;
            show(hitArea_strongbox);
        }
        if (!isStrongboxMoved && MovieClipEndCheck(strongboxAnim)) {
            isStrongboxMoved = true;
            isMoving = false;
            show(swipeArea_devil);
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        switch (drop.item) {
        case emptyBottle:
            if (drop.on(swipeArea_sleep)) { // he tips it up: not a drop in it, and he hands it back
                hide(openingAnim);
                playSE("SE_PYUI");
                isEmptyBottoleMoved = false;
                isMoving = true;
                MovieClipFirstStert(emptyBottleSwipe);
                return true;
            }
            if (drop.on(swipeArea_devil) && isStrongboxMoved) {
                hide(swipeArea_devil, openingAnim, sabotenAnim, sabotenAnim_camel, strongboxAnim,
                     strongboxAnim_stand, strongboxAnim_majin);
                playSE("SE_PYUI");
                beginClear(clearAnim).endsBeforeLast(1);
                return true;
            }
            return false;
        case cactusItem:
            if (drop.on(swipeArea_sleep)) {
                hide(swipeArea_sleep, openingAnim);
                playSE("SE_NOTICE");
                beginBadEnding(pricklyDrink, bad3Anim).endsBeforeLast(28);
                return true;
            }
            if (drop.on(swipeArea_camel)) {
                hide(swipeArea_camel, openingAnim_camel, strongboxAnim_majin, sand);
                isMoving = true;
                MovieClipStert(sabotenAnim, sabotenAnim_camel);
                return true;
            }
            return false;
        default:
            return false;
        }
    }

    /// The rescue radio is a hiss and a voice at once.
    void soundControl(std::string_view label) override
    {
        if (label == "SE_RADIO") {
            playSE("SE_SA");
            playSE("SE_POUTUPOUTU");
        } else if (label == "STOP_SE_RADIO") {
            stopSE("SE_SA");
            stopSE("SE_POUTUPOUTU");
        } else {
            STAGE_BASE::soundControl(label);
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_DESERT)

} // namespace sorabi
