// The ferris wheel has stopped with the sleeping hero in its top car, and he wants to get down. Area 2 is the
// wheel: its boarding deck, the car's door, the start button and a pin on the notice board. Area 1, a
// thousand units to the left, is the square below it: a balloon stand and its keeper, an ice-cream van parked
// in front of her counter, a stray balloon caught on a lamp post with a coin in its pouch, and the hero's
// cheerful friend. Pop the balloon with the pin, buy an ice cream with the coin, send the van on its way so
// that the keeper can be reached, treat her to the ice cream, and she sends her whole bunch of balloons up to
// float him down.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_KANRANSYA final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        carDoor = 1,
        pin,
        startButton,
        iceCreamVan,
        balloonStand,
        friendsBubble,
        herosBubble,
        heroAsDropZone,
        balloonAsDropZone,
        vanAsDropZone,
        keeperAsDropZone,
        friendAsDropZone,
    };
    enum Item { pinItem = 1, coin, iceCream };
    enum Bad { openedTheDoor = 1, brainFreeze, spunRound, friendAteIt };
    enum Area { square = 1, wheel };
    static constexpr double squareX = 1000;
    static constexpr double wheelX = 0;

    Clip& openingAnim = SetMovieClip("openingAnim");
    Clip& openingAnim_youki = SetMovieClip("openingAnim_youki");
    Clip& openingAnim_next = SetMovieClip("openingAnim_next");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& bad4Anim1 = SetMovieClip("bad4Anim1");
    Clip& bad4Anim2 = SetMovieClip("bad4Anim2");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& bad3Anim_fukidashi = SetMovieClip("bad3Anim_fukidashi");
    Clip& bad1Anim_after = SetMovieClip("bad1Anim_after");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& normal_youki = SetMovieClip("normal_youki");
    Clip& normal_staff = SetMovieClip("normal_staff", shown);
    Clip& balloonBooth = SetMovieClip("balloonBooth", shown);
    Clip& balloon = SetMovieClip("balloon", shown);
    Clip& car = SetMovieClip("car", shown);
    Clip& kanransya = SetMovieClip("kanransya");
    Clip& door = SetMovieClip("door", shown);
    Clip& needle = SetMovieClip("needle", shown);
    Clip& button_off = SetMovieClip("button_off", shown);
    Clip& fukidashiBtn_youki = SetMovieClip("fukidashiBtn_youki");
    Clip& fukidashiBtn_sleep = SetMovieClip("fukidashiBtn_sleep");
    Clip& button_on = SetMovieClip("button_on");
    Clip& needleAnim = SetMovieClip("needleAnim");
    Clip& moneyAnim = SetMovieClip("moneyAnim");
    Clip& carAnim = SetMovieClip("carAnim");
    Clip& staffAnim = SetMovieClip("staffAnim");
    Clip& hitArea_door = SetMovieClipEvent("hitArea_door", carDoor);
    Clip& hitArea_needle = SetMovieClipEvent("hitArea_needle", pin);
    Clip& hitArea_button = SetMovieClipEvent("hitArea_button", startButton);
    Clip& hitArea_car = SetMovieClipEvent("hitArea_car", iceCreamVan, hidden);
    Clip& hitArea_balloonBooth = SetMovieClipEvent("hitArea_balloonBooth", balloonStand);
    Clip& hitArea_fukidashiBtn_youki = SetMovieClipEvent("hitArea_fukidashiBtn_youki", friendsBubble);
    Clip& hitArea_fukidashiBtn_sleep = SetMovieClipEvent("hitArea_fukidashiBtn_sleep", herosBubble);
    // Where the items go. Their taps do nothing.
    Clip& swipeArea_sleep = SetMovieClipEvent("swipeArea_sleep", heroAsDropZone);
    Clip& swipeArea_balloon = SetMovieClipEvent("swipeArea_balloon", balloonAsDropZone);
    Clip& swipeArea_car = SetMovieClipEvent("swipeArea_car", vanAsDropZone);
    Clip& swipeArea_staff = SetMovieClipEvent("swipeArea_staff", keeperAsDropZone);
    Clip& swipeArea_youki = SetMovieClipEvent("swipeArea_youki", friendAsDropZone);

    int areaNo = 0; ///< The area last chosen with a bubble; 0 before the first.
    bool isNeedleMoved = false;
    bool isMoneyMoved = false; ///< The coin is spent: the checkpoint.
    bool isCarMoved = false;   ///< The van has driven off.
    bool isStaffMoved = false; ///< The keeper has had her ice cream.
    bool isIceGet = false;
    bool isMoving = false; ///< An action runs: every tap and drop waits for it.

    void _start() override { fadeMng.emplace(clip("fade")); }

    void skipOpening() override
    {
        startAtEnd(openingAnim_next);
        MovieClipStert(normal_staff);
        show(fukidashiBtn_youki, fukidashiBtn_sleep, normal_youki, kanransya);
        if (pro.GameStepFlg > 0)
            resumeWithTheIceCream();
    }

    /// The coin was spent before: back in the square, the ice cream in hand and the van ready to leave. The
    /// purchase plays out again on the next frame, past the moment that hands the ice cream over.
    void resumeWithTheIceCream()
    {
        setX(squareX);
        hide(hitArea_needle);
        show(hitArea_car);
        hide(balloon, needle, car);
        isIceGet = true;
        getNoPopItem(iceCream);
        startAtEnd(moneyAnim);
    }

    void openingStep() override
    {
        if (openingDue(openingAnim)) {
            setX(squareX);
            MovieClipStert(openingAnim, openingAnim_youki, normal_staff);
        }
        if (beforeLast(openingAnim))
            fadeMng->fadeStart();
        if (fadeIs(FADE_MODE_RETURN)) {
            setX(wheelX);
            hide(openingAnim, openingAnim_youki);
            show(openingAnim_next);
        }
        if (fadeIs(FADE_MODE_ANIMSTART))
            MovieClipStert(openingAnim_next);
        if (beforeLast(openingAnim_next)) {
            show(fukidashiBtn_youki, fukidashiBtn_sleep, normal_youki, kanransya);
            beginPlay();
        }
    }

    void AtariCheck(int key) override
    {
        if (isMoving)
            return;
        switch (key) {
        case carDoor:
            // The after-scene draws the keeper again, looking up at him in fright.
            hide(hitArea_door, openingAnim_next, door, kanransya, normal_staff, staffAnim);
            hideBubbles();
            playSE("SE_NOTICE");
            beginBadEnding(openedTheDoor, bad1Anim).fadesTo(bad1Anim_after).endsBeforeLast(5);
            break;
        case pin:
            hide(hitArea_needle, needle);
            getItem(pinItem);
            break;
        case startButton:
            hide(hitArea_button, button_off, kanransya, fukidashiBtn_sleep);
            playSE("SE_PYUI");
            MovieClipStert(button_on);
            beginBadEnding(spunRound);
            break;
        case iceCreamVan:
            hide(hitArea_car, moneyAnim, fukidashiBtn_sleep);
            isMoving = true;
            MovieClipStert(carAnim);
            break;
        case balloonStand:
            if (!isStaffMoved)
                return;
            hide(hitArea_balloonBooth, normal_youki, staffAnim);
            hideBubbles();
            playSE("SE_PI");
            beginClear(clearAnim).fadesTo(clearAnim_after).endsBeforeLast(15);
            break;
        case friendsBubble:
            changeArea(square);
            break;
        case herosBubble:
            changeArea(wheel);
            break;
        }
    }

    void hideBubbles() { hide(fukidashiBtn_youki, fukidashiBtn_sleep); }

    void changeArea(int area)
    {
        if (area == areaNo)
            return;
        areaNo = area;
        playSE("SE_BUTTON");
        setX(area == square ? squareX : wheelX);
    }

    void playStep() override
    {
        if (!isNeedleMoved && MovieClipEndCheck(needleAnim)) {
            isNeedleMoved = true;
            isMoving = false;
            getItem(coin);
            hide(needleAnim);
            show(fukidashiBtn_sleep);
        }
        if (!isMoneyMoved) {
            if (!isIceGet && moneyAnim.currentLabel() == "ICE_GET") {
                isIceGet = true;
                getItem(iceCream);
            }
            if (MovieClipEndCheck(moneyAnim)) {
                isMoneyMoved = true;
                isMoving = false;
                show(hitArea_car, fukidashiBtn_sleep);
                pro.GameStepFlg = 1;
            }
        }
        if (!isCarMoved && MovieClipEndCheck(carAnim)) {
            isCarMoved = true;
            isMoving = false;
            show(fukidashiBtn_sleep);
        }
        if (!isStaffMoved && MovieClipEndCheck(staffAnim)) {
            isStaffMoved = true;
            isMoving = false;
            show(hitArea_balloonBooth, fukidashiBtn_sleep);
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        switch (drop.item) {
        case pinItem:
            if (!drop.on(swipeArea_balloon))
                return false;
            hide(swipeArea_balloon, fukidashiBtn_sleep, balloon);
            startAction(needleAnim);
            return true;
        case coin:
            if (!drop.on(swipeArea_car))
                return false;
            hide(swipeArea_car, car, fukidashiBtn_sleep);
            startAction(moneyAnim);
            return true;
        case iceCream:
            return dropIceCream(drop);
        default:
            return false;
        }
    }

    void startAction(Clip& action)
    {
        isMoving = true;
        playSE("SE_NOTICE");
        MovieClipStert(action);
    }

    /// Tried zone by zone: the keeper takes it only once the van has gone from in front of her counter.
    bool dropIceCream(const Drop& drop)
    {
        if (drop.on(swipeArea_sleep)) {
            hide(openingAnim_next);
            playSE("SE_NOTICE");
            beginBadEnding(brainFreeze, bad2Anim).endsBeforeLast(10);
            return true;
        }
        if (drop.on(swipeArea_staff) && isCarMoved) {
            hide(swipeArea_staff, normal_staff, balloonBooth, fukidashiBtn_sleep);
            startAction(staffAnim);
            return true;
        }
        if (drop.on(swipeArea_youki)) {
            // The ending draws him again, eating it.
            hide(swipeArea_youki, fukidashiBtn_sleep, normal_youki);
            playSE("SE_NOTICE");
            beginBadEnding(friendAteIt, isCarMoved ? bad4Anim2 : bad4Anim1).endsBeforeLast(23);
            return true;
        }
        return false;
    }

    /// The start button's ending turns to the square under the cover once the press has played out.
    void endingStep() override
    {
        if (animStat == STEP_BAD && badflg == spunRound)
            spinTheWheel();
        else if (fadeIs(FADE_MODE_RETURN))
            setX(animStat == STEP_CLEAR ? wheelX : squareX);
    }

    void spinTheWheel()
    {
        if (beforeLast(button_on) && bad3Anim.currentFrame() == 1)
            fadeMng->fadeStart();
        if (fadeIs(FADE_MODE_RETURN)) {
            setX(squareX);
            hide(button_on);
            show(bad3Anim, bad3Anim_fukidashi);
        }
        if (fadeIs(FADE_MODE_ANIMSTART))
            MovieClipStert(bad3Anim, bad3Anim_fukidashi);
        if (beforeLast(bad3Anim, 10))
            finishEnding();
    }
};

} // namespace

SORABI_STAGE(STAGE_KANRANSYA)

} // namespace sorabi
