// Asleep on the way down: the hero has rolled off his cloud and falls through the sky, still sleeping. For
// thirty seconds leaves, koalas and two friends float up past him on two lanes; the player taps a side to
// move him across, to catch every one of the ten eucalyptus leaves and to keep clear of everything else. A
// koala or a friend ends the fall at once; with all ten leaves he lands and has his breakfast, with fewer he
// lands hungry.
//
// There is no puzzle and no item: the stage is a real-time game with its own clock, counted down in seconds
// left, and its own lane zones in place of the play scene's move buttons.

#include "base/Str.h"
#include "play/STAGE_BASE.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <array>
#include <string>

namespace sorabi {
namespace {

class STAGE_AVOID final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { okButton = 1, leftLane, rightLane };
    enum Kind { none = 0, leaf, koala, greenKoala, friendKid };
    enum Bad { friendHit = 1, koalaHit, hungry };

    static constexpr int limitSec = 30;
    static constexpr int nolmaLeafNum = 10;
    static constexpr int objectsPerLane = 14;
    /// The clock warns, and the speed lines show, from this many seconds left.
    static constexpr int lastSeconds = 10;
    static constexpr double firstSpeed = 7;
    static constexpr double firstInterval = 60;
    static constexpr double topSpeed = 21;
    /// Above this an object has left the screen; it is hidden and stops.
    static constexpr double topY = -260;
    static constexpr std::string_view warning = "SE_TIMER_FAST";
    /// Heights between which a rising object fades in out of the haze below the sky, and out again under the
    /// clock, so that it never shows cut off at the banner's or the counters' edge.
    static constexpr double hazeBottom = 1060, clearBottom = 900, clearTop = 380, hazeTop = 250;

    // What each lane brings up at each spawn; entry 0 is never read.
    static constexpr std::array<int, 15> objectDirArr_right{0, 0, 1, 0, 2, 1, 1, 0, 0, 4, 1, 2, 1, 3, 1};
    static constexpr std::array<int, 15> objectDirArr_left{0, 1, 2, 1, 0, 0, 2, 2, 0, 0, 3, 1, 0, 1, 4};

    /// The heights, bounds included, at which an object of each kind reaches the hero on its lane.
    struct Band {
        double top, bottom;
        bool holds(double y) const { return y >= top && y <= bottom; }
    };
    static constexpr Band leafBand{325, 620};
    static constexpr Band koalaBand{315, 635};
    static constexpr Band friendBand{300, 645};

    /// The clips that exist once per lane.
    struct Lane {
        Clip& hero;
        Clip& hit;
        Clip& fall;
        Clip& komaru;
        Clip& ground;
        Clip& koara;
        Clip& koaraGreen;
        Clip& friendAnim;
        Clip& bad2;
        Clip& bad2Green;
        Clip& leafCatch; ///< the sparkle and the leaf flying up into the counter
        std::array<Clip*, objectsPerLane> objects{};
        int spawned = 0;
    };

    Clip& openingAnim = SetMovieClip("openingAnim");
    Clip& pop_in = SetMovieClip("pop_in");
    Clip& pop_out = SetMovieClip("pop_out");
    Clip& countDown_start = SetMovieClip("countDown_start");
    Clip& countDown_finish = SetMovieClip("countDown_finish");
    Clip& timer = SetMovieClip("timer");
    Clip& countLeaf = SetMovieClip("countLeaf");
    TextField& countLeafText = countLeaf.textField("countLeafText");
    Clip& haikei = SetMovieClip("haikei", shown);
    Clip& speedLine = SetMovieClip("speedLine");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Lane right{
        .hero = SetMovieClip("normal_sleep_right"),
        .hit = SetMovieClip("sleep_hit_right"),
        .fall = SetMovieClip("sleep_fall_right"),
        .komaru = SetMovieClip("sleep_komaru_right"),
        .ground = SetMovieClip("endGround_right"),
        .koara = SetMovieClip("koara_hit_right"),
        .koaraGreen = SetMovieClip("koara_hit_right_green"),
        .friendAnim = SetMovieClip("bad1Anim_youki"),
        .bad2 = SetMovieClip("bad2Anim_right"),
        .bad2Green = SetMovieClip("bad2Anim_right_green"),
        .leafCatch = SetMovieClip("leafCatch_right"),
        .objects = laneObjects("objectRight"),
    };
    Lane left{
        .hero = SetMovieClip("normal_sleep_left"),
        .hit = SetMovieClip("sleep_hit_left"),
        .fall = SetMovieClip("sleep_fall_left"),
        .komaru = SetMovieClip("sleep_komaru_left"),
        .ground = SetMovieClip("endGround_left"),
        .koara = SetMovieClip("koara_hit_left"),
        .koaraGreen = SetMovieClip("koara_hit_left_green"),
        .friendAnim = SetMovieClip("bad1Anim_megane"),
        .bad2 = SetMovieClip("bad2Anim_left"),
        .bad2Green = SetMovieClip("bad2Anim_left_green"),
        .leafCatch = SetMovieClip("leafCatch_left"),
        .objects = laneObjects("objectLeft"),
    };
    Clip& hitArea_okBtn = SetMovieClipEvent("hitArea_okBtn", okButton, hidden);
    Clip& leftBtn = SetMovieClipEvent("leftBtn", leftLane, hidden);
    Clip& rightBtn = SetMovieClipEvent("rightBtn", rightLane, hidden);
    Clip& fade = clip("fade");

    int restSec = limitSec;
    int leafNum = 0;
    double speed = firstSpeed;
    double createInterval = firstInterval;
    int intervalfrm = 0;
    int objectDirIndex = 0;
    bool isRight = true;
    bool isPopMoved_in = false;
    bool isPopMoved_out = false;
    bool isGameStart = false;
    bool isGameFinish = false;
    bool isGreenKoara = false;
    bool isMoving = true; ///< The OK tap is refused.

    std::array<Clip*, objectsPerLane> laneObjects(std::string_view prefix)
    {
        std::array<Clip*, objectsPerLane> objects{};
        for (int n = 1; n <= objectsPerLane; ++n)
            objects[n - 1] = &SetMovieClip(std::string(prefix) + std::to_string(n));
        return objects;
    }

    Lane& heroLane() { return isRight ? right : left; }

    void _start() override
    {
        fadeMng.emplace(fade);
        countLeafText.setText(std::to_string(nolmaLeafNum));
        playBGM("BGM_MINIGAME");
    }

    /// A retry starts at the countdown, with the panel and the opening left out.
    void skipOpening() override
    {
        MovieClipStert(countDown_start);
        startHero(right, Arrival::inPlace);
        showGameDisplay();
    }

    void openingStep() override
    {
        readLabels(openingAnim);
        if (openingDue(openingAnim))
            MovieClipStert(openingAnim);
        if (beforeLast(openingAnim)) {
            playSE("SE_NOTICE");
            MovieClipStert(pop_in);
            show(hitArea_okBtn);
            beginPlay();
        }
    }

    void showGameDisplay()
    {
        show(timer, countLeaf, rightBtn, leftBtn);
        updateTimer();
    }

    void AtariCheck(int key) override
    {
        switch (key) {
        case okButton:
            if (isMoving)
                return;
            hide(hitArea_okBtn, pop_in);
            playSE("SE_NOTICE");
            isMoving = true;
            MovieClipStert(pop_out);
            startHero(right, Arrival::inPlace);
            showGameDisplay();
            break;
        case leftLane:
            if (isGameStart && isRight)
                changeLane(left);
            break;
        case rightLane:
            if (isGameStart && !isRight)
                changeLane(right);
            break;
        }
    }

    void changeLane(Lane& to)
    {
        hide(heroLane().hero);
        playSE("SE_NOTICE");
        startHero(to, Arrival::fromOtherLane);
        isRight = &to == &right;
    }

    enum class Arrival { inPlace, fromOtherLane };

    /// The hero's clip on a lane holds his swing across from the other lane, and then his fall there.
    void startHero(Lane& lane, Arrival arrival)
    {
        Clip& motion = lane.hero.clip(&lane == &right ? "anim_sleep_right" : "anim_sleep_left");
        if (arrival == Arrival::fromOtherLane)
            motion.gotoAndPlay(1);
        else
            motion.gotoAndPlay("settled");
        MovieClipStert(lane.hero);
    }

    void playStep() override
    {
        readLabels(pop_in, pop_out, countDown_start, countDown_finish);
        if (!isPopMoved_in && MovieClipEndCheck(pop_in)) {
            isPopMoved_in = true;
            isMoving = false;
            hide(openingAnim);
        }
        if (!isPopMoved_out && MovieClipEndCheck(pop_out)) {
            isPopMoved_out = true;
            MovieClipStert(countDown_start);
        }
        if (isGameStart)
            moveObjects();
        gameClock();
    }

    void moveObjects()
    {
        for (Lane* lane : {&right, &left})
            for (int n = 0; n < lane->spawned; ++n)
                moveObject(*lane, *lane->objects[n]);
    }

    void moveObject(Lane& lane, Clip& object)
    {
        if (object.y() >= topY)
            object.setY(object.y() - speed);
        else
            hide(object);
        object.setAlpha(edgeAlpha(object.y()));
        if (isGameFinish || &lane != &heroLane())
            return;
        const double y = object.y();
        switch (object.currentFrame()) {
        case leaf:
            if (!leafBand.holds(y))
                return;
            object.setY(-215);
            hide(object);
            ++leafNum;
            countLeafText.setText(std::to_string(nolmaLeafNum - leafNum));
            MovieClipFirstStert(lane.leafCatch); // it flies up into the counter,
            if (leafNum == nolmaLeafNum) {       // which swells as it arrives, and cheers at the last
                MovieClipStert(countLeaf);
                countLeaf.gotoAndPlay("complete");
            } else {
                MovieClipFirstStert(countLeaf);
            }
            playSE("SE_KIRA");
            break;
        case koala:
        case greenKoala: {
            if (!koalaBand.holds(y))
                return;
            for (Clip* clip : {&lane.koara, &lane.koaraGreen, &lane.bad2, &lane.bad2Green})
                clip->setY(y);
            object.setY(-245);
            const bool green = object.currentFrame() == greenKoala;
            strike(lane, object);
            if (green) {
                isGreenKoara = true;
                MovieClipStert(lane.koaraGreen);
            } else {
                MovieClipStert(lane.koara);
            }
            MovieClipStert(lane.hit);
            beginBadEnding(koalaHit);
            break;
        }
        case friendKid:
            if (!friendBand.holds(y))
                return;
            lane.friendAnim.setY(y);
            object.setY(-260);
            strike(lane, object);
            MovieClipStert(lane.friendAnim, lane.hit);
            beginBadEnding(friendHit);
            break;
        }
    }

    static double edgeAlpha(double y)
    {
        if (y > clearBottom)
            return std::clamp((hazeBottom - y) / (hazeBottom - clearBottom), 0.0, 1.0);
        if (y < clearTop)
            return std::clamp((y - hazeTop) / (clearTop - hazeTop), 0.0, 1.0);
        return 1;
    }

    /// What every strike does before its own clips start. The rest of the tick's pass still runs.
    void strike(Lane& lane, Clip& object)
    {
        hide(object, speedLine, lane.hero);
        haikei.stop();
        playSE("SE_DOKIN");
    }

    void gameClock()
    {
        if (!isGameStart) {
            if (MovieClipEndCheck(countDown_start)) {
                isGameStart = true;
                MovieClipStert(haikei);
                nextObject();
                hide(countDown_start);
                isMoving = false;
            }
            return;
        }
        if (restSec > 0) {
            ++dlyfrm;
            if (++intervalfrm >= createInterval) {
                intervalfrm = 0;
                nextObject();
            }
            rampUp();
            if (dlyfrm >= ticksPerSecond) {
                --restSec;
                dlyfrm = 0;
                updateTimer();
                if (restSec == lastSeconds) {
                    playSE(warning);
                    MovieClipStert(speedLine);
                }
            }
            return;
        }
        if (!isGameFinish) {
            isGameFinish = true;
            isMoving = true;
            stopSE(warning);
            MovieClipStert(countDown_finish);
            hide(rightBtn, leftBtn, speedLine);
            return;
        }
        if (animStat == STEP_START && MovieClipEndCheck(countDown_finish)) {
            hide(countDown_finish, heroLane().hero);
            MovieClipStert(heroLane().ground);
            if (leafNum >= nolmaLeafNum)
                beginClear();
            else
                beginBadEnding(hungry);
        }
    }

    /// The last ten seconds speed up to a top speed, with shorter gaps between spawns; the second before
    /// them, and only that second, speeds up alone. Once the top speed is reached it holds to the end: the
    /// lone step is not taken again then, or the objects would race on to three times that speed.
    void rampUp()
    {
        if (restSec <= lastSeconds && speed < topSpeed) {
            speed += 0.2;
            createInterval -= 0.5;
        } else if (restSec == lastSeconds + 1) {
            speed += 0.2;
        }
    }

    void nextObject()
    {
        if (++objectDirIndex >= static_cast<int>(objectDirArr_right.size()))
            return;
        bringUp(right, objectDirArr_right[objectDirIndex]);
        bringUp(left, objectDirArr_left[objectDirIndex]);
    }

    static void bringUp(Lane& lane, int kind)
    {
        if (kind == none)
            return;
        Clip& object = *lane.objects[lane.spawned++];
        show(object);
        object.gotoAndStop(kind);
        object.setAlpha(edgeAlpha(object.y()));
    }

    void updateTimer()
    {
        const std::string digits = Str::zeroPadding(restSec, 2);
        for (int place = 0; place < 2; ++place)
            timer.clip("cout_" + std::to_string(place)).gotoAndStop("num_" + digits.substr(place, 1));
    }

    void endingStep() override
    {
        Lane& lane = heroLane();
        if (animStat == STEP_CLEAR)
            landing(lane, clearAnim, 1);
        else if (badflg == hungry)
            landing(lane, bad3Anim, 10);
        else if (badflg == friendHit)
            friendEnding(lane);
        else
            koalaEnding(lane);
        if (badflg != hungry)
            shakeScreen(lane.hit);
    }

    /// A strike shakes the whole screen for its first frames.
    void shakeScreen(const Clip& hit)
    {
        constexpr int shakeFrames = 8;
        const int frame = hit.currentFrame();
        const bool shaking = hit.visible() && frame <= shakeFrames;
        setY(shaking ? (frame % 2 == 0 ? 8.0 : -8.0) * (shakeFrames + 1 - frame) / shakeFrames : 0.0);
    }

    /// The landing, then under the cover the ending's own scene, laid over the landing clip.
    void landing(Lane& lane, Clip& scene, int endLead)
    {
        readLabels(scene, lane.ground);
        if (lane.ground.currentLabel() == "HAIKEI_STOP")
            haikei.stop();
        if (beforeLast(lane.ground))
            fadeMng->fadeStart();
        if (fadeIs(FADE_MODE_RETURN))
            show(scene);
        if (fadeIs(FADE_MODE_ANIMSTART))
            MovieClipStert(scene);
        if (scene.visible() && beforeLast(scene, endLead))
            finishEnding();
    }

    void friendEnding(Lane& lane)
    {
        stopSE(warning);
        readLabels(lane.friendAnim, lane.hit, lane.komaru);
        if (beforeLast(lane.hit) && lane.hit.visible()) {
            hide(lane.hit);
            MovieClipStert(lane.komaru);
        }
        if (lane.komaru.visible() && beforeLast(lane.komaru))
            finishEnding();
    }

    void koalaEnding(Lane& lane)
    {
        stopSE(warning);
        readLabels(lane.bad2, lane.bad2Green, lane.hit, lane.fall);
        Clip& ending = isGreenKoara ? lane.bad2Green : lane.bad2;
        if (beforeLast(lane.hit) && lane.hit.visible()) {
            hide(lane.hit, isGreenKoara ? lane.koaraGreen : lane.koara);
            MovieClipStert(ending, lane.fall);
        }
        if (ending.visible() && beforeLast(ending)) {
            if (isGreenKoara) // the green koala's own sticker, besides the koala's
                pro.setStickerStatGameScene(3);
            finishEnding();
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_AVOID)

} // namespace sorabi
