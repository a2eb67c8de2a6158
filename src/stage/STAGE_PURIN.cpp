// The midnight pudding plan: the hero wants the pudding in the fridge, but his mother is up watching
// television in the living room. Plug in the coffee maker and fill it with the beans from the cupboard: while
// its grinding draws her to it, he slips away into the dark kitchen. There, switch on the light to find the
// stool, open the fridge's upper door and use the stool to reach the pudding.
//
// The living room is at the stage's home position (x 0); the kitchen lies 880 to its left, and the stage
// moves itself there (x 880) under the cover. Once the kitchen is reached, a retry starts there.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_PURIN final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        heroInLivingRoom = 1,
        mother,
        remote,
        television,
        outletTap,
        cupboard,
        beans,
        closedUpperDoor,
        closedLowerDoor,
        openUpperDoor,
        openLowerDoor,
        rottenPudding,
        pudding,
        lightSwitch,
        stool,
        coffeeMakerAsDropZone,
        heroAsDropZone,
        fridgeAsDropZone,
    };
    enum Item { coffeeBeans = 1, footStool };
    enum Bad { caught = 1, horrorShow, rotten, outOfReach };

    static constexpr double kitchenX = 880;

    Clip& openingAnim = SetMovieClip("openingAnim", shown); // its first frame is the night's card
    Clip& openingAnim_next = SetMovieClip("openingAnim_next");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& bad4Anim = SetMovieClip("bad4Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& bad2Anim_after = SetMovieClip("bad2Anim_after");
    Clip& normal_mama = SetMovieClip("normal_mama", shown);
    Clip& tv = SetMovieClip("tv", shown);
    Clip& rimocon = SetMovieClip("rimocon", shown);
    Clip& coffeeMaker = SetMovieClip("coffeeMaker", shown); // frame 1 unplugged, frame 2 switched on
    Clip& outlet = SetMovieClip("outlet", shown);
    Clip& cupboard_close = SetMovieClip("cupboard_close", shown);
    Clip& cupboard_open = SetMovieClip("cupboard_open");
    Clip& coffee = SetMovieClip("coffee", shown);
    Clip& footstool = SetMovieClip("footstool");
    Clip& footstool_shade = SetMovieClip("footstool_shade", shown);
    Clip& reizouko_open_top = SetMovieClip("reizouko_open_top");
    Clip& reizouko_open_under = SetMovieClip("reizouko_open_under");
    Clip& reizouko_close_top = SetMovieClip("reizouko_close_top", shown);
    Clip& reizouko_close_under = SetMovieClip("reizouko_close_under", shown);
    Clip& milk = SetMovieClip("milk", shown);
    Clip& purin = SetMovieClip("purin", shown);
    Clip& purin_rot = SetMovieClip("purin_rot", shown);
    Clip& switch_off = SetMovieClip("switch_off", shown); // frame 1 off, frame 2 on
    Clip& coffeeMakerAnim = SetMovieClip("coffeeMakerAnim");
    Clip& coffeeMakerAnim_next = SetMovieClip("coffeeMakerAnim_next");
    Clip& darkMask = SetMovieClip("darkMask", shown);
    Clip& fade = clip("fade");

    Clip& hitArea_sleep = SetMovieClipEvent("hitArea_sleep", heroInLivingRoom);
    Clip& hitArea_mama = SetMovieClipEvent("hitArea_mama", mother);
    Clip& hitArea_rimocon = SetMovieClipEvent("hitArea_rimocon", remote);
    Clip& hitArea_tv = SetMovieClipEvent("hitArea_tv", television);
    Clip& hitArea_outlet = SetMovieClipEvent("hitArea_outlet", outletTap);
    Clip& hitArea_cupboard = SetMovieClipEvent("hitArea_cupboard", cupboard);
    Clip& hitArea_coffee = SetMovieClipEvent("hitArea_coffee", beans, hidden);
    Clip& hitArea_reizouko_close_top = SetMovieClipEvent("hitArea_reizouko_close_top", closedUpperDoor);
    Clip& hitArea_reizouko_close_under = SetMovieClipEvent("hitArea_reizouko_close_under", closedLowerDoor);
    // The open doors' zones start hidden: shown over the closed doors, they would take their taps.
    Clip& hitArea_reizouko_open_top = SetMovieClipEvent("hitArea_reizouko_open_top", openUpperDoor, hidden);
    Clip& hitArea_reizouko_open_under =
        SetMovieClipEvent("hitArea_reizouko_open_under", openLowerDoor, hidden);
    Clip& hitArea_purin_rot = SetMovieClipEvent("hitArea_purin_rot", rottenPudding, hidden);
    Clip& hitArea_purin = SetMovieClipEvent("hitArea_purin", pudding, hidden);
    Clip& hitArea_switch = SetMovieClipEvent("hitArea_switch", lightSwitch);
    Clip& hitArea_footstool = SetMovieClipEvent("hitArea_footstool", stool, hidden);
    // Where the beans and the stool go. Their taps do nothing.
    Clip& swipeArea_coffeeMaker = SetMovieClipEvent("swipeArea_coffeeMaker", coffeeMakerAsDropZone);
    Clip& swipeArea_sleep = SetMovieClipEvent("swipeArea_sleep", heroAsDropZone);
    Clip& swipeArea_reizouko = SetMovieClipEvent("swipeArea_reizouko", fridgeAsDropZone);

    bool isCoffeeMakerOn = false; ///< Plugged in, once and for good: the beans need it.
    bool isCupboardOpen = false;
    bool isCoffeeGet = false;
    bool isCoffeeMakerMoved = false;      ///< The grinding is over and the cover rises for the move.
    bool isCoffeeMakerMoved_next = false; ///< He has reached the kitchen.
    bool isReizoukoOpen_top = false;
    bool isReizoukoOpen_under = false;
    bool isSwitchOn = false;
    bool isFootStoolGet = false;
    bool isMoving = false; ///< From the beans going in until he stands in the kitchen.

    /// One of the fridge's doors: its pictures and zones, open and shut, and the zone of what it keeps.
    struct Door {
        bool& isOpen;
        Clip& opened;
        Clip& shut;
        Clip& openZone;
        Clip& shutZone;
        Clip& inside;
    };
    Door upperDoor{isReizoukoOpen_top,        reizouko_open_top,          reizouko_close_top,
                   hitArea_reizouko_open_top, hitArea_reizouko_close_top, hitArea_purin};
    Door lowerDoor{isReizoukoOpen_under,        reizouko_open_under,          reizouko_close_under,
                   hitArea_reizouko_open_under, hitArea_reizouko_close_under, hitArea_purin_rot};

    void _start() override { fadeMng.emplace(fade); }

    /// The cover that rises as he leaves the living room says where he is off to, and its words go on the
    /// kitchen's side of it, which the view jumps to under it.
    void wordsForTheKitchen()
    {
        if (!isCoffeeMakerMoved)
            return;
        if (fadeIs(FADE_MODE_START))
            fade.gotoAndPlay("to_kitchen");
        if (fadeIs(FADE_MODE_RETURN))
            fade.gotoAndPlay("thinning_in_kitchen");
    }

    void skipOpening() override
    {
        hide(openingAnim);
        if (pro.GameStepFlg > 0) {
            setX(kitchenX);
            startAtEnd(coffeeMakerAnim_next);
        } else {
            startAtEnd(openingAnim_next);
        }
    }

    /// He wakes up hungry in his room, and under the cover tiptoes into the living room.
    void openingStep() override
    {
        readLabels(openingAnim, openingAnim_next);
        if (openingDue(openingAnim))
            MovieClipStert(openingAnim);
        coverFade(openingAnim, openingAnim_next);
        if (beforeLast(openingAnim_next))
            beginPlay();
    }

    void beforeTap() override { readLabels(coffeeMakerAnim, coffeeMakerAnim_next); }

    void AtariCheck(int key) override
    {
        if (isMoving)
            return;
        switch (key) {
        case heroInLivingRoom:
        case mother:
            hide(key == mother ? hitArea_mama : hitArea_sleep, openingAnim_next, normal_mama);
            playSE("SE_NOTICE");
            beginBadEnding(caught, bad1Anim).endsBeforeLast(22);
            break;
        case remote:
        case television:
            hide(key == television ? hitArea_tv : hitArea_rimocon, openingAnim_next, rimocon, tv);
            beginBadEnding(horrorShow, bad2Anim).fadesTo(bad2Anim_after).endsBeforeLast(1);
            break;
        case outletTap:
            hide(hitArea_outlet, outlet);
            isCoffeeMakerOn = true;
            playSE("SE_OUTLET");
            playSE("SE_PI");
            coffeeMaker.gotoAndStop(2);
            break;
        case cupboard:
            isCupboardOpen = !isCupboardOpen;
            if (isCupboardOpen) {
                hide(cupboard_close);
                show(cupboard_open);
                playSE("SE_DOOR_OPEN_SMALL");
                if (!isCoffeeGet)
                    show(hitArea_coffee);
            } else {
                hide(cupboard_open, hitArea_coffee);
                show(cupboard_close);
                playSE("SE_DOOR_CLOSE");
            }
            break;
        case beans:
            hide(hitArea_coffee, coffee);
            isCoffeeGet = true;
            getItem(coffeeBeans);
            break;
        case closedUpperDoor:
            swing(upperDoor, true);
            break;
        case closedLowerDoor:
            swing(lowerDoor, true);
            break;
        case openUpperDoor:
            swing(upperDoor, false);
            break;
        case openLowerDoor:
            swing(lowerDoor, false);
            break;
        case rottenPudding:
            hide(hitArea_purin_rot, coffeeMakerAnim_next);
            beginBadEnding(rotten, bad3Anim).endsBeforeLast(15);
            break;
        case pudding:
            hide(hitArea_purin, coffeeMakerAnim_next, milk);
            beginBadEnding(outOfReach, bad4Anim).endsBeforeLast(6);
            break;
        case lightSwitch:
            toggleLight();
            break;
        case stool:
            if (!isSwitchOn)
                return;
            // He has what he was thinking of.
            hide(hitArea_footstool, footstool, coffeeMakerAnim_next.clip("stool_thought"));
            isFootStoolGet = true;
            getItem(footStool);
            break;
        }
    }

    /// Opens a shut door or closes an open one; a door already so is left alone.
    void swing(Door& door, bool open)
    {
        if (door.isOpen == open)
            return;
        door.isOpen = open;
        door.opened.setVisible(open);
        door.openZone.setVisible(open);
        door.inside.setVisible(open);
        door.shut.setVisible(!open);
        door.shutZone.setVisible(!open);
        playSE(open ? "SE_RENZI_OP" : "SE_RENZI_CLO");
    }

    void toggleLight()
    {
        playSE("SE_SWITCH");
        isSwitchOn = !isSwitchOn;
        switch_off.gotoAndStop(isSwitchOn ? 2 : 1);
        darkMask.setVisible(!isSwitchOn);
        if (isFootStoolGet)
            return;
        hitArea_footstool.setVisible(isSwitchOn);
        footstool.setVisible(isSwitchOn);
        footstool_shade.setVisible(!isSwitchOn);
    }

    /// The move to the kitchen: the grinding ends, the cover rises, the view jumps, and he tiptoes in.
    void playStep() override
    {
        if (!isCoffeeMakerMoved && MovieClipEndCheck(coffeeMakerAnim)) {
            isCoffeeMakerMoved = true;
            fadeMng->fadeStart();
            stopSE("SE_COFFEEMAKER");
            stopSE("SE_COFFEE_BEANS_GRINDING");
        }
        if (isCoffeeMakerMoved_next)
            return;
        if (isCoffeeMakerMoved) {
            wordsForTheKitchen();
            if (fadeIs(FADE_MODE_RETURN))
                setX(kitchenX);
            if (fadeIs(FADE_MODE_ANIMSTART))
                MovieClipStert(coffeeMakerAnim_next);
        }
        if (MovieClipEndCheck(coffeeMakerAnim_next)) {
            isCoffeeMakerMoved_next = true;
            isMoving = false;
            pro.GameStepFlg = 1;
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        if (drop.item == coffeeBeans && isCoffeeMakerOn && drop.on(swipeArea_coffeeMaker)) {
            hide(swipeArea_coffeeMaker, openingAnim_next, normal_mama, coffeeMaker);
            isMoving = true;
            playSE("SE_NOTICE");
            MovieClipStert(coffeeMakerAnim);
            return true;
        }
        if (drop.item == footStool && isReizoukoOpen_top &&
            (drop.on(swipeArea_sleep) || drop.on(swipeArea_reizouko))) {
            hide(swipeArea_sleep, coffeeMakerAnim_next);
            playSE("SE_NOTICE");
            beginClear(clearAnim).endsBeforeLast(1);
            if (!drop.on(swipeArea_reizouko))
                clearAnim.gotoAndPlay("in_hand");
            return true;
        }
        return false;
    }

    void endingStep() override
    {
        if (animStat == STEP_CLEAR) {
            if (clearAnim.currentLabel() == "PURIN_GET") {
                playSE("SE_PYUI");
                hide(purin);
            }
            return;
        }
        switch (badflg) {
        case horrorShow:
            if (bad2Anim.currentLabel() == "HORROR_START") {
                playSE("SE_GHOST_HYU");
                playSE("SE_SANDSTORM_TV");
            }
            if (beforeLast(bad2Anim)) {
                stopSE("SE_GHOST_HYU");
                stopSE("SE_SANDSTORM_TV");
            }
            break;
        case rotten:
            if (bad3Anim.currentLabel() == "PURIN_GET") {
                playSE("SE_PYUI");
                hide(purin_rot);
            }
            break;
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_PURIN)

} // namespace sorabi
