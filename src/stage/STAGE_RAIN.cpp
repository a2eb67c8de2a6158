// Caught in the rain: the hero has dozed off under the eaves of a sweet shop, and a girl inside has lost her
// hairpin. It fell into the cup of the frog statue outside, out of reach. Take the insect net from the
// umbrella stand, send the hero out, fish the hairpin out of the cup and give it back to her.
//
// The stage moves itself between the street (x 0) and the shop (x -1000), so the play scene's move buttons,
// which the stage table asks for, never show.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_RAIN final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { door = 1, statue, towelRail, oldUmbrella, bug, netInStand, balloon, girl, cup, wetHero };
    enum Item { insectNet = 1, hairpin };
    enum Bad { drenchedTowel = 1, leakyUmbrella, caterpillar };
    enum Area { inside = 1, outside };

    static constexpr double outsideX = 0;
    static constexpr double insideX = -1000;
    static constexpr std::string_view rainSound = "SE_RAIN_LOOP";
    /// The rain's passes run out after this long outside, and it is started afresh.
    static constexpr int rainSeconds = 600;

    Clip& openingAnim = SetMovieClip("openingAnim", shown);
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    const int towelOff = labelledFrame(bad1Anim, "towelOff");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    const int umbrellaTake = labelledFrame(bad2Anim, "umbrellaTake");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& bad1Anim_after = SetMovieClip("bad1Anim_after");
    Clip& bad2Anim_after = SetMovieClip("bad2Anim_after");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& door_open = SetMovieClip("door_open");
    Clip& door_close = SetMovieClip("door_close", shown);
    Clip& normal_sleep_in = SetMovieClip("normal_sleep_in");
    Clip& normal_sleep_out = SetMovieClip("normal_sleep_out");
    Clip& normal_heroine = SetMovieClip("normal_heroine", shown);
    Clip& towel = SetMovieClip("towel", shown);
    Clip& umbrella = SetMovieClip("umbrella", shown);
    // What the stand holds: the old umbrella and the net at first; then whichever was not taken, or nothing.
    const int netLeft = labelledFrame(umbrella, "net_left");
    const int umbrellaLeft = labelledFrame(umbrella, "umbrella_left");
    const int emptyStand = labelledFrame(umbrella, "empty");
    Clip& insect = SetMovieClip("insect", shown);
    Clip& douzou1 = SetMovieClip("douzou1", shown);
    Clip& douzou2 = SetMovieClip("douzou2", shown);
    Clip& wakeUpAnim = SetMovieClip("wakeUpAnim");
    Clip& nextAnim = SetMovieClip("nextAnim");
    Clip& mushiamiAnim = SetMovieClip("mushiamiAnim");
    Clip& rainAnim = clip("rainAnim"); // left unregistered, so that it rains on under popups too
    Clip& fade = clip("fade");
    Clip& hitArea_door = SetMovieClipEvent("hitArea_door", door);
    Clip& hitArea_douzou = SetMovieClipEvent("hitArea_douzou", statue);
    Clip& hitArea_towel = SetMovieClipEvent("hitArea_towel", towelRail);
    Clip& hitArea_umbrella = SetMovieClipEvent("hitArea_umbrella", oldUmbrella);
    Clip& hitArea_insect = SetMovieClipEvent("hitArea_insect", bug);
    Clip& hitArea_ami = SetMovieClipEvent("hitArea_ami", netInStand);
    // The balloon is a picture that takes taps, and is never paused or stopped.
    Clip& hukidashiBtn = SetMovieClipEvent("hukidashiBtn", balloon, hidden);
    Clip& swipeArea_heroine = SetMovieClipEvent("swipeArea_heroine", girl);
    // The net's two zones are never shown: a drop hits a zone whether it is shown or not.
    Clip& swipeArea_douzou = SetMovieClipEvent("swipeArea_douzou", cup, hidden);
    Clip& swipeArea_sleep = SetMovieClipEvent("swipeArea_sleep", wetHero, hidden);

    int areaNo = 0;             ///< The area asked for last; 0 until play begins.
    bool isInside = true;       ///< The next walk is a walk out.
    bool isInsideFirst = false; ///< He has come in once; from then on he uses the door.
    bool isNextMoved = false;
    bool isAmiMoved = false;
    bool isMoving = false; ///< He wakes, comes in for the first time, or walks through the door.

    void _start() override
    {
        fadeMng.emplace(fade);
        MovieClipStert(rainAnim);
    }

    /// A retry finds him inside, where he has just come in for the first time.
    void skipOpening() override
    {
        setX(insideX);
        areaNo = inside;
        startAtEnd(nextAnim);
        isInsideFirst = true;
        show(door_open);
        hide(door_close, openingAnim, wakeUpAnim);
        show(hukidashiBtn, normal_sleep_out);
        stopSE(rainSound);
    }

    void openingStep() override
    {
        if (openingDue(openingAnim))
            playSE(rainSound);
        if (!playOpening(openingAnim))
            return;
        // He wakes up where the opening has left him, and goes in.
        hide(openingAnim, door_close);
        changeArea(inside);
        beginPlay();
    }

    void AtariCheck(int key) override
    {
        // While he moves, only the balloon is heard, and the area it asks for waits for the walk to end.
        if (isMoving && key != balloon)
            return;
        switch (key) {
        case door:
            hide(door_close);
            changeArea(inside);
            break;
        case towelRail: // dried off, he heads home with the towel over his head
            hide(hitArea_towel, nextAnim, hukidashiBtn);
            beginBadEnding(drenchedTowel, bad1Anim).fadesTo(bad1Anim_after).endsBeforeLast(68);
            break;
        case oldUmbrella: // it is all holes
            hide(hitArea_umbrella, nextAnim, door_open, hukidashiBtn, normal_sleep_out);
            beginBadEnding(leakyUmbrella, bad2Anim).fadesTo(bad2Anim_after).endsBeforeLast(25);
            break;
        case bug: // what lies on the floor is no hairpin
            hide(hitArea_insect, nextAnim, insect, hukidashiBtn);
            beginBadEnding(caterpillar, bad3Anim).endsBeforeLast(15);
            break;
        case netInStand:
            hide(hitArea_ami);
            umbrella.gotoAndStop(umbrellaLeft);
            getItem(insectNet);
            break;
        case balloon: // she asks, and he goes out to look
            changeArea(outside);
            break;
        }
    }

    /// Asks for an area. A walk that is under way is not interrupted: the wish is only noted.
    void changeArea(Area area)
    {
        if (areaNo == area)
            return;
        areaNo = area;
        if (isMoving)
            return;
        isMoving = true;
        if (area == outside) {
            setX(outsideX);
            show(door_open);
            hide(door_close);
            playSE("SE_BUTTON");
            playSE(rainSound);
            MovieClipFirstStert(normal_sleep_out);
        } else if (!isInsideFirst) {
            MovieClipStert(wakeUpAnim);
        } else {
            playSE("SE_DOOR_OPEN");
            hide(normal_sleep_out, door_close);
            show(door_open);
            MovieClipFirstStert(normal_sleep_in);
        }
    }

    void playStep() override
    {
        if (areaNo == inside) {
            resetCount();
            if (!isInsideFirst && MovieClipEndCheck(wakeUpAnim))
                comeInFirst();
        } else {
            keepRaining();
        }
        if (isMoving)
            endWalk();
        if (!isNextMoved && MovieClipEndCheck(nextAnim)) {
            isNextMoved = true;
            show(hukidashiBtn);
            isMoving = false;
        }
        if (!isAmiMoved && MovieClipEndCheck(mushiamiAnim)) {
            isAmiMoved = true;
            getItem(hairpin);
            hide(mushiamiAnim, douzou1);
            show(normal_sleep_out, hitArea_door);
        }
    }

    void comeInFirst()
    {
        isInsideFirst = true;
        setX(insideX);
        hide(wakeUpAnim);
        show(door_open, normal_sleep_out);
        stopSE(rainSound);
        MovieClipStert(nextAnim);
    }

    void endWalk()
    {
        if (isInside && MovieClipEndCheck(normal_sleep_out)) {
            isInside = false;
            playSE("SE_DOOR_CLOSE");
            hide(door_open);
            show(door_close);
            isMoving = false;
        } else if (!isInside && MovieClipEndCheck(normal_sleep_in)) {
            isInside = true;
            stopSE(rainSound);
            setX(insideX);
            hide(normal_sleep_in);
            isMoving = false;
        }
    }

    /// The rain's sound would run out after its passes: it stops on the second that it has played so long,
    /// and starts again on the next tick.
    void keepRaining()
    {
        countTick();
        if (dlysec != rainSeconds)
            return;
        if (dlyfrm == 0) {
            stopSE(rainSound);
        } else {
            playSE(rainSound);
            resetCount();
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        switch (drop.item) {
        case insectNet: // the cup, or the hero who stands out in the rain beside it
            if (!drop.on(swipeArea_douzou) && !drop.on(swipeArea_sleep))
                return false;
            playSE("SE_NOTICE");
            MovieClipStert(mushiamiAnim);
            hide(hitArea_door, normal_sleep_out);
            return true;
        case hairpin:
            if (!drop.on(swipeArea_heroine))
                return false;
            hide(swipeArea_heroine, nextAnim, normal_heroine, hukidashiBtn);
            beginClear(clearAnim).fadesTo(clearAnim_after).endsBeforeLast(75);
            return true;
        default:
            return false;
        }
    }

    /// The endings that go on outside cross the street under the cover.
    void endingStep() override
    {
        if (fadeIs(FADE_MODE_RETURN))
            setX(outsideX);
        if (animStat != STEP_BAD)
            return;
        if (badflg == drenchedTowel && showsFrame(bad1Anim, towelOff)) {
            hide(towel);
            playSE("SE_SASA");
        }
        if (badflg == leakyUmbrella) {
            if (showsFrame(bad2Anim, umbrellaTake)) {
                playSE("SE_SASA");
                umbrella.gotoAndStop(hitArea_ami.visible() ? netLeft : emptyStand);
            }
            if (fadeIs(FADE_MODE_ANIMSTART))
                playSE(rainSound);
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_RAIN)

} // namespace sorabi
