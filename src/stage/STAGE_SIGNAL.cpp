// A long red light: the hero has dozed off at the crossing. Take the ball from the passing truck and give it
// to the dog, whose game wakes him; then press the button. No ending starts until the road is clear.

#include "play/STAGE_BASE.h"

#include <array>

namespace sorabi {
namespace {

// Cycles three vehicles one at a time past a crossing while taps and drops pick one of three
// endings. The opening, played or skipped, ends in startDogAndTraffic(), and playStep() then keeps
// the vehicles coming. Whether op_chara is visible serves as the state of the hero: tapping him
// and pressing the button both read it, and handing over the ball hides it. Choosing an ending
// only records it; endingStep() first holds it in waitForClearRoad() until crossingBegun_ is set,
// then counts it out.
class STAGE_SIGNAL final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { dog = 1, hero, button, ballOnTruck };
    enum Item { ball = 1 };
    enum BadEnding { late = 1, jaywalking };
    static constexpr int btnDlyMax = 24;

    Clip& bad1_after = SetMovieClip("bad1_after");
    Clip& normal_button = SetMovieClip("normal_button", shown);
    const int idle = labelledFrame(normal_button, "idle");
    const int pressed = labelledFrame(normal_button, "pressed");
    Clip& normal_tap_dog = SetMovieClip("normal_tap_dog");
    Clip& op_chara = SetMovieClip("op_chara", shown);
    const int openingGreenFrame = labelledFrame(op_chara, "green");
    Clip& boll_swipe = SetMovieClip("boll_swipe");
    Clip& bad2_chara = SetMovieClip("bad2_chara");
    Clip& clear_chara = SetMovieClip("clear_chara");
    Clip& bad1_chara = SetMovieClip("bad1_chara");
    const int redAgainFrame = labelledFrame(bad1_chara, "red_again");
    Clip& yellowCar = SetMovieClip("yellowCar");
    Clip& redCar = SetMovieClip("redCar");
    Clip& track = SetMovieClip("track");
    Clip& bad2_chara_wite = SetMovieClip("bad2_chara_wite");
    Clip& atari_dog = SetMovieClipEvent("atari_dog", dog);
    Clip& atari_sleep = SetMovieClipEvent("atari_sleep", hero);
    Clip& atari_button = SetMovieClipEvent("atari_button", button);
    Clip& atari_boll = SetMovieClipEvent(track.clip("atari").clip("atari"), ballOnTruck);

    // Passing order, so the truck with the ball comes third. The array takes addresses through the
    // reference members above and must stay declared after them.
    const std::array<Clip*, 3> carList{&yellowCar, &redCar, &track};
    std::size_t carCrrent = 0;
    int btnDly = 0; ///< Ticks that the light still takes to answer the button.
    bool crossingBegun_ = false;

    void _start() override
    {
        McUtil::enableTap(track);
        normal_button.gotoAndStop(pressed);
        fadeMng.emplace(clip("fade"));
    }

    void skipOpening() override
    {
        // The opening's green frame is never played through here, so the button is set to idle by
        // hand.
        normal_button.gotoAndStop(idle);
        restAtEnd(op_chara);
        startDogAndTraffic();
    }

    void openingStep() override
    {
        if (openingDue(op_chara))
            MovieClipStert(op_chara);
        if (op_chara.currentFrame() == openingGreenFrame)
            normal_button.gotoAndStop(idle);
        if (op_chara.onLastFrame()) {
            beginPlay();
            startDogAndTraffic();
        }
    }

    void startDogAndTraffic()
    {
        MovieClipStert(normal_tap_dog);
        // Held on frame 1, the one frame from which a tap on the dog is answered.
        normal_tap_dog.gotoAndStop(1);
        MovieClipFirstStert(vehicle());
    }

    Clip& vehicle() const { return *carList[carCrrent]; }

    // Does nothing until the current vehicle reaches its last frame. The index then runs 0, 1, 2
    // and back to 0; the old vehicle has to be rewound before it changes, because vehicle() names
    // the next one afterwards.
    void keepTrafficGoing()
    {
        if (!vehicle().onLastFrame())
            return;
        vehicle().gotoAndStop(1);
        McUtil::stopAllMovieClips(vehicle());
        carCrrent = (carCrrent + 1) % carList.size();
        MovieClipFirstStert(vehicle());
    }

    void AtariCheck(int key) override
    {
        switch (key) {
        case dog:
            if (showsFrame(normal_tap_dog, 1)) {
                normal_tap_dog.gotoAndPlay(2);
                playSE("SE_PYUI");
            }
            break;
        case hero:
            if (op_chara.visible()) {
                hide(op_chara, normal_tap_dog);
                MovieClipStert(bad2_chara_wite);
                playSE("SE_PYUI");
                beginBadEnding(jaywalking);
            }
            break;
        case button:
            pressButton();
            break;
        case ballOnTruck:
            hide(track.child("boll"));
            // With its taps off, the truck can't give the ball a second time when it comes round
            // again.
            McUtil::disableTap(track);
            getItem(ball);
            break;
        }
    }

    // While op_chara shows, a press is too early and brings the late ending. After the ball is
    // given, presses are ignored without sound until boll_swipe has ended.
    void pressButton()
    {
        if (op_chara.visible())
            beginBadEnding(late);
        else if (MovieClipEndCheck(boll_swipe))
            beginClear();
        else
            return;
        playSE("SE_SWITCHI");
        normal_button.gotoAndStop(pressed);
        btnDly = btnDlyMax;
    }

    void playStep() override { keepTrafficGoing(); }

    bool dropCheck(const Drop& drop) override
    {
        if (drop.item != ball || !(drop.on(atari_dog) || drop.on(atari_sleep)))
            return false;
        // With op_chara gone, the button can no longer lead to the late ending.
        hide(op_chara, normal_tap_dog, atari_sleep, atari_dog);
        MovieClipStert(boll_swipe);
        playSE("SE_HYOI");
        return true;
    }

    void endingStep() override
    {
        if (!crossingBegun_) {
            waitForClearRoad();
            return;
        }
        if (badflg == late)
            sleepThroughGreen();
        if (counted(badflg == late ? 10s : 7s))
            finishEnding();
    }

    // The delay set to 24 reaches 0 on the 24th call, and that same call already tests the road.
    // Jaywalking never sets the delay, but also waits for bad2_chara_wite to end.
    void waitForClearRoad()
    {
        if (btnDly > 0)
            --btnDly;
        if (btnDly > 0 || !vehicle().onLastFrame())
            return;
        if (badflg != jaywalking) {
            turnGreen();
            crossingBegun_ = true;
        } else if (MovieClipEndCheck(bad2_chara_wite)) {
            hide(bad2_chara_wite);
            MovieClipStert(bad2_chara);
            crossingBegun_ = true;
        }
    }

    void turnGreen()
    {
        // The late ending arrives with op_chara still up, the clear with boll_swipe, so both are
        // hidden.
        hide(op_chara, normal_tap_dog, boll_swipe);
        MovieClipStert(badflg == late ? bad1_chara : clear_chara);
        normal_button.gotoAndStop(idle);
        playSE("SE_KAKKO");
    }

    void sleepThroughGreen()
    {
        coverFade(bad1_chara, bad1_after);
        // Hours later, the street is empty and quiet.
        if (fadeIs(FADE_MODE_RETURN)) {
            stopSE("SE_CAR_IDLE");
            stopSE("SE_CAR_MOVE");
            hide(yellowCar, redCar, track);
        }
        if (fadeIs(FADE_MODE_ANIMSTART))
            playSE("SE_CHIME");
        // The vehicle has stood on its last frame since the road cleared, so the next one starts
        // at once when red returns.
        if (bad1_chara.currentFrame() >= redAgainFrame && !bad1_after.visible())
            keepTrafficGoing();
    }
};

} // namespace

SORABI_STAGE(STAGE_SIGNAL)

} // namespace sorabi
