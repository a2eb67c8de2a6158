// On the way home from a space trip: the hero sleeps strapped into his sleep pod while a meteorite heads for
// the ship, and a screen counts the forty seconds left. The ID card frees him from the pod; he wakes, and the
// plush toy that floats up with him holds the missile button that the control panel is missing.
//
// The stage moves itself between the cabin (x 0) and the view of the ship from outside (x 1000). The play
// scene never slides it.

#include "play/STAGE_BASE.h"
#include "runtime/TextField.h"

#include <string>

namespace sorabi {
namespace {

class STAGE_UNIVERSE final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { speedButton = 1, idCard, plushToy, missileButton, door, pod, panel };
    enum Item { card = 1, button };
    enum Bad { timeUp = 1, tooFast, doorOpened };

    static constexpr double insideX = 0;
    static constexpr double outsideX = 1000;
    static constexpr int limitSec = 40;
    /// The alarm sounds from this many seconds left.
    static constexpr int dangerSec = 10;
    static constexpr std::string_view alarm = "SE_DANGEROUS";

    Clip& openingAnim = SetMovieClip("openingAnim", shown);
    Clip& openingAnim_warning = SetMovieClip("openingAnim_warning");
    Clip& openingAnim_outside = SetMovieClip("openingAnim_outside");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& bad3Anim_after = SetMovieClip("bad3Anim_after");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& normal_inseki = SetMovieClip("normal_inseki");
    Clip& normal_earth = SetMovieClip("normal_earth", shown);
    // Registered with the rest, but never shown.
    Clip& password = SetMovieClip("password");
    Clip& seatBelt = SetMovieClip("seatBelt");
    Clip& bed = SetMovieClip("bed");
    Clip& bar_normal = SetMovieClip("bar_normal", shown);
    Clip& bar_fast = SetMovieClip("bar_fast");
    Clip& cardOnTheWall = SetMovieClip("card", shown);
    Clip& door_close = SetMovieClip("door_close", shown);
    Clip& redBtn = SetMovieClip("redBtn");
    Clip& beltAnim = SetMovieClip("beltAnim");
    Clip& countScreen = SetMovieClip("countScreen");
    Clip& redMask = SetMovieClip("redMask");
    Clip& nuigrumi_normal = SetMovieClip("nuigrumi_normal");
    Clip& nuigrumi_btn_out = SetMovieClip("nuigrumi_btn_out");
    Clip& nuigrumi_btn_none = SetMovieClip("nuigrumi_btn_none");
    Clip& hitArea_speedBtn = SetMovieClipEvent("hitArea_speedBtn", speedButton);
    Clip& hitArea_card = SetMovieClipEvent("hitArea_card", idCard);
    Clip& hitArea_toy = SetMovieClipEvent("hitArea_toy", plushToy, hidden);
    Clip& hitArea_missileBtn = SetMovieClipEvent("hitArea_missileBtn", missileButton, hidden);
    // Where the card and the button go. Their taps do nothing.
    Clip& swipeArea_door = SetMovieClipEvent("swipeArea_door", door);
    Clip& swipeArea_pod = SetMovieClipEvent("swipeArea_pod", pod);
    Clip& swipeArea_panel = SetMovieClipEvent("swipeArea_panel", panel);
    TextField& countDownText = countScreen.textField("countDownText");
    Clip& fade = clip("fade");

    bool isDanger = false;    ///< The alarm for the last seconds has been given.
    bool isBeltMoved = false; ///< The belt is off and the plush can be tapped.
    bool isMoving = false;    ///< The belt comes off: taps and drops wait.

    int secondsLeft() const { return limitSec - dlysec; }

    void _start() override
    {
        fadeMng.emplace(fade);
        countDownText.setText(std::to_string(limitSec));
    }

    /// A retry starts in the cabin with the clock at forty and the pod locked; the alarm of the opening is
    /// not heard again.
    void skipOpening() override
    {
        startAtEnd(openingAnim);
        MovieClipStert(normal_inseki, cardOnTheWall);
        show(countScreen);
        playBGM("BGM_UNIVERSE");
    }

    // The alarm in the cabin, then under the cover the ship and the meteorite from outside, then back in.
    void openingStep() override
    {
        readLabels(openingAnim, openingAnim_warning, openingAnim_outside);
        if (openingDue(openingAnim))
            MovieClipStert(openingAnim, openingAnim_warning, cardOnTheWall);
        if (openingAnim_warning.currentLabel() == "DANGEROUS") {
            stopBGM();
            playSE(alarm);
        }
        if (beforeLast(openingAnim))
            fadeMng->fadeStart();
        if (fadeIs(FADE_MODE_RETURN)) {
            show(openingAnim_outside);
            setX(outsideX);
        }
        if (fadeIs(FADE_MODE_ANIMSTART))
            MovieClipStert(openingAnim_outside);
        if (beforeLast(openingAnim_outside)) {
            hide(openingAnim_warning, openingAnim_outside);
            setX(insideX);
            playBGM("BGM_UNIVERSE");
            MovieClipStert(normal_inseki);
            show(countScreen);
            beginPlay();
        }
    }

    void AtariCheck(int key) override
    {
        if (isMoving)
            return;
        switch (key) {
        case speedButton: // full speed ahead, and no brakes
            hide(hitArea_speedBtn, bar_normal, normal_earth);
            playSE("SE_NOTICE");
            MovieClipStert(bar_fast);
            beginBadEnding(tooFast);
            break;
        case idCard:
            hide(hitArea_card, cardOnTheWall);
            getItem(card);
            break;
        case plushToy:
            hide(nuigrumi_normal, hitArea_toy);
            MovieClipStert(nuigrumi_btn_none);
            getItem(button);
            break;
        }
    }

    void playStep() override
    {
        readLabels(beltAnim);
        if (!isBeltMoved && MovieClipEndCheck(beltAnim)) {
            isBeltMoved = true;
            isMoving = false;
            show(hitArea_toy);
        }
        if (beltAnim.currentLabel() == "SLEEP_WAKEUP") {
            playSE("SE_HARETU");
            MovieClipStert(nuigrumi_normal);
        }
        countDown();
    }

    /// Runs on every tick of play, also on one whose tap has just begun an ending: the time-out comes after
    /// the tap and wins.
    void countDown()
    {
        if (secondsLeft() <= 0) {
            setX(outsideX);
            beginBadEnding(timeUp, bad1Anim).endsBeforeLast(15);
            return;
        }
        if (!countTick())
            return;
        countDownText.setText(std::to_string(secondsLeft()));
        if (secondsLeft() <= dangerSec && !isDanger) {
            isDanger = true;
            MovieClipStert(redMask);
            playSE(alarm);
        }
        if (secondsLeft() < 1)
            stopSE(alarm);
    }

    /// While the engines run flat out the whole cabin rattles, up and down, until the ship is seen from
    /// outside.
    void rattleCabin()
    {
        const int frame = bar_fast.currentFrame();
        const bool rattling = bar_fast.visible() && frame >= 8 && frame < bar_fast.totalFrames() - 1;
        setY(rattling ? (frame % 4 < 2 ? 5.0 : -5.0) : 0.0);
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        switch (drop.item) {
        case card:
            if (drop.on(swipeArea_door)) { // the airlock opens onto space
                hide(openingAnim, door_close);
                beginBadEnding(doorOpened, bad3Anim).fadesTo(bad3Anim_after).endsBeforeLast(30);
                return true;
            }
            if (drop.on(swipeArea_pod)) {
                hide(swipeArea_pod, openingAnim);
                isMoving = true;
                MovieClipStert(beltAnim);
                return true;
            }
            return false;
        case button:
            if (!drop.on(swipeArea_panel))
                return false;
            hide(swipeArea_panel);
            playSE("SE_NOTICE");
            hide(beltAnim);
            beginClear(clearAnim).fadesTo(clearAnim_after, 5).endsBeforeLast(25);
            return true;
        default:
            return false;
        }
    }

    void endingStep() override
    {
        if (animStat == STEP_CLEAR) {
            if (clearAnim.currentLabel() == "MISSILEBUTTON_PUSH") {
                stopSE(alarm);
                playSE("SE_PYUI");
                playSE("SE_MISSILEA_ALERT");
                hide(countScreen);
            }
            if (beforeLast(clearAnim, 5))
                stopSE("SE_MISSILEA_ALERT");
            if (fadeIs(FADE_MODE_RETURN))
                setX(outsideX);
            return;
        }
        switch (badflg) {
        case tooFast: // the ship flies on into the view from outside once the gauge is full
            readLabels(bad2Anim);
            rattleCabin();
            if (beforeLast(bar_fast)) {
                stopSE(alarm);
                setX(outsideX);
                MovieClipStert(bad2Anim);
            }
            if (bad2Anim.visible() && beforeLast(bad2Anim, 35))
                finishEnding();
            break;
        case doorOpened:
            if (bad3Anim.currentLabel() == "DOOR_OPEN") {
                playSE("SE_PI");
                playSE("SE_RENZI_OP");
            }
            if (beforeLast(bad3Anim)) {
                stopSE(alarm);
                stopSE("SE_WIND");
            }
            if (fadeIs(FADE_MODE_RETURN))
                setX(outsideX);
            break;
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_UNIVERSE)

} // namespace sorabi
