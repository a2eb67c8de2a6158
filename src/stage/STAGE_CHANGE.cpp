// Swapped with the plush: a little bump in the street has put the sleepy hero's heart into his koala plush,
// while his body was carried off to hospital. As the plush he makes his way there: a tin of tuna gets the cat
// to carry him to the park; the grandmother's cane, found again, earns him her umbrella, which the boy opens
// and the wind carries him off with; at the hospital the nurse, given back her cap, takes him to his bed, and
// the loose poster over it falls and bumps the two of them back into their places. The last regular stage:
// its clear ends in a thank-you screen with a button back to the stage select, and no result popup.
//
// The three areas lie side by side, the park 1000 and the hospital 2000 to the left of the house, and the
// stage moves itself under the cover to show each. A retry resumes in the area last reached.

#include "app/Main.h"
#include "app/SceneController.h"
#include "kit/ButtonManager.h"
#include "kit/MyClickManager.h"
#include "play/STAGE_BASE.h"
#include "sound/SoundMaster.h"

namespace sorabi {
namespace {

class STAGE_CHANGE final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        houseDoor = 1,
        window,
        tunaCan,
        grandmaTalk,
        ballTap,
        caneTap,
        umbrellaTap,
        hospitalDoor,
        doctorTap,
        nurseCapTap,
        posterTap,
        backButton,
        catZone,
        grandmaZone,
        boyZone,
        nurseZone,
    };
    enum Item { tuna = 1, caneItem, umbrellaItem, nurseCapItem };
    enum Bad { washed = 1, pond, research };
    enum Checkpoint { house = 0, park, hospital };

    static constexpr double parkX = 1000;
    static constexpr double hospitalX = 2000;

    Clip& openingAnim = SetMovieClip("openingAnim", shown);
    Clip& openingAnim_next = SetMovieClip("openingAnim_next");
    Clip& openingAnim_back = SetMovieClip("openingAnim_back");
    Clip& openingAnim_housing = SetMovieClip("openingAnim_housing");
    Clip& openingAnim_park = SetMovieClip("openingAnim_park");
    Clip& openingAnim_park_youki = SetMovieClip("openingAnim_park_youki");
    Clip& openingAnim_hospital = SetMovieClip("openingAnim_hospital");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& cat = SetMovieClip("cat", shown);
    Clip& door_housing_open = SetMovieClip("door_housing_open");
    Clip& door_housing_close = SetMovieClip("door_housing_close", shown);
    Clip& megane = SetMovieClip("megane", shown);
    Clip& window_open = SetMovieClip("window_open");
    Clip& window_close = SetMovieClip("window_close", shown);
    Clip& tunaCanArt = SetMovieClip("tuna", shown);
    Clip& ball = SetMovieClip("ball", shown);
    Clip& cane = SetMovieClip("cane", shown);
    Clip& grandma = SetMovieClip("grandma", shown);
    Clip& umbrella = SetMovieClip("umbrella", shown);
    Clip& sleep = SetMovieClip("sleep", shown);
    Clip& nurse = SetMovieClip("nurse", shown);
    Clip& poster = SetMovieClip("poster", shown);
    Clip& mob = SetMovieClip("mob", shown);
    Clip& door_hospital_open = SetMovieClip("door_hospital_open");
    Clip& door_hospital_close = SetMovieClip("door_hospital_close", shown);
    Clip& nurseCap = SetMovieClip("nurseCap", shown);
    Clip& doctor = SetMovieClip("doctor", shown);
    Clip& caneSwipe = SetMovieClip("caneSwipe");
    Clip& fukidashi_grandma = SetMovieClip("fukidashi_grandma");
    Clip& catAnim = SetMovieClip("catAnim");
    Clip& grandmaAnim = SetMovieClip("grandmaAnim");
    Clip& youkiAnim = SetMovieClip("youkiAnim");
    Clip& youkiAnim_ball = SetMovieClip("youkiAnim_ball");
    Clip& nurseAnim = SetMovieClip("nurseAnim");
    Clip& thankyou = SetMovieClip("thankyou");
    const int thankyouStart = labelledFrame(thankyou, "ANIM_START");

    Clip& hitArea_door_housing = SetMovieClipEvent("hitArea_door_housing", houseDoor);
    Clip& hitArea_window = SetMovieClipEvent("hitArea_window", window);
    Clip& hitArea_tuna = SetMovieClipEvent("hitArea_tuna", tunaCan, hidden);
    Clip& hitArea_grandma = SetMovieClipEvent("hitArea_grandma", grandmaTalk);
    Clip& hitArea_ball = SetMovieClipEvent("hitArea_ball", ballTap);
    Clip& hitArea_cane = SetMovieClipEvent("hitArea_cane", caneTap);
    Clip& hitArea_umbrella = SetMovieClipEvent("hitArea_umbrella", umbrellaTap, hidden);
    Clip& hitArea_door_hospital = SetMovieClipEvent("hitArea_door_hospital", hospitalDoor);
    Clip& hitArea_doctor = SetMovieClipEvent("hitArea_doctor", doctorTap, hidden);
    Clip& hitArea_nurseCap = SetMovieClipEvent("hitArea_nurseCap", nurseCapTap, hidden);
    Clip& hitArea_poster = SetMovieClipEvent("hitArea_poster", posterTap, hidden);
    Clip& stageSelectBtn = SetMovieClipBtnEvent("stageSelectBtn", backButton, hidden);
    // Only dropped on; their taps do nothing.
    Clip& swipeArea_cat = SetMovieClipEvent("swipeArea_cat", catZone);
    Clip& swipeArea_grandma = SetMovieClipEvent("swipeArea_grandma", grandmaZone);
    Clip& swipeArea_youki = SetMovieClipEvent("swipeArea_youki", boyZone);
    Clip& swipeArea_nurse = SetMovieClipEvent("swipeArea_nurse", nurseZone);

    bool isMoving = false; ///< An event clip or an ending runs: taps 1 to 11 and every drop are refused.
    bool isOpMoved_normal = false;
    bool isOpMoved_park = false;
    bool isOpMoved_hospital = false;
    bool isCatMoved = false;
    bool isGrandmaMoved = false;
    bool isYoukiMoved = false;
    bool isNurseMoved = false;
    bool isClearMoved = false;
    bool isThankyouMoved = false;
    bool isCaneSwipe = false;
    bool isCaneGet = false;
    bool isGrandmaTap = false;
    bool isFadeAlpha = false;
    /// The clear has been recorded. A pause on the label's frame would show it again after the resume.
    bool isButtonShown = false;

    void _start() override
    {
        main.buttonManager().changeSoundEfect(stageSelectBtn, "");
        fadeMng.emplace(clip("fade"));
    }

    /// The cover says where it takes us: the accident's ambulance, home, the park or the hospital.
    enum class Destination { Ambulance = 1, Home, Park, Hospital };

    void coverTo(Destination destination)
    {
        Clip& cover = clip("fade");
        for (const char* caption : {"cap0", "cap1", "cap2"})
            if (Clip* words = cover.child(caption).asClip())
                words->gotoAndStop(static_cast<int>(destination));
        fadeMng->fadeStart();
    }

    /// A retry resumes at the start of the area last reached, with its opening run to its end.
    void skipOpening() override
    {
        hide(openingAnim);
        switch (pro.GameStepFlg) {
        case park:
            setX(parkX);
            startAtEnd(openingAnim_park);
            startAtEnd(openingAnim_park_youki);
            isMoving = true; // until the park's opening has ended, as on a fresh arrival
            isCatMoved = true;
            break;
        case hospital:
            setX(hospitalX);
            startAtEnd(openingAnim_hospital);
            isMoving = true;
            isCatMoved = isYoukiMoved = true;
            isOpMoved_park = true;
            break;
        default:
            startAtEnd(openingAnim_housing);
            break;
        }
    }

    void openingStep() override
    {
        if (openingDue(openingAnim)) {
            show(openingAnim_back);
            MovieClipStert(openingAnim);
        }
        const std::string_view label = openingAnim.currentLabel();
        if (label == "CAR_APPEAR") {
            playSE("SE_HORN");
            playSE("SE_BRAKE");
        } else if (label == "CAR_STRIKE") {
            stopSE("SE_HORN");
            stopSE("SE_BRAKE");
            playSE("SE_DOKA");
            playSE("SE_HYOI_R_SMALL");
        }
        if (!isOpMoved_normal) {
            if (beforeLast(openingAnim))
                coverTo(Destination::Ambulance);
            if (fadeIs(FADE_MODE_UP) && fadeMng->isFadeAlpha && !isFadeAlpha) {
                isFadeAlpha = true;
                fadeMng->isFadeAlpha = false;
                playSE("SE_KYUKYUSYA");
            }
            if (fadeIs(FADE_MODE_RETURN)) {
                hide(openingAnim);
                show(openingAnim_next);
            }
            if (fadeIs(FADE_MODE_ANIMSTART))
                MovieClipStert(openingAnim_next);
            if (beforeLast(openingAnim_next)) {
                isOpMoved_normal = true;
                coverTo(Destination::Home);
            }
            return;
        }
        if (fadeIs(FADE_MODE_RETURN)) {
            hide(openingAnim_next, openingAnim_back);
            show(openingAnim_housing);
        }
        if (fadeIs(FADE_MODE_ANIMSTART))
            MovieClipStert(openingAnim_housing);
        if (beforeLast(openingAnim_housing))
            beginPlay();
    }

    void AtariCheck(int key) override
    {
        if (key == backButton) {
            toStageSelect();
            return;
        }
        if (isMoving)
            return;
        switch (key) {
        case houseDoor: // his mother finds a grubby plush on the doorstep
            hide(hitArea_door_housing, openingAnim_housing, cat);
            isMoving = true;
            playSE("SE_NOTICE");
            beginBadEnding(washed, bad1Anim).endsBeforeLast(30);
            break;
        case window:
            hide(hitArea_window, window_close);
            show(hitArea_tuna, window_open);
            playSE("SE_WINDOW_OPEN");
            break;
        case tunaCan:
            hide(hitArea_tuna, tunaCanArt);
            getItem(tuna);
            break;
        case grandmaTalk:
            isMoving = isGrandmaTap = true;
            MovieClipStert(fukidashi_grandma);
            playSE("SE_NOTICE");
            break;
        case ballTap: // the boy's kick sends the plush into the pond
            hide(hitArea_ball, openingAnim_park, openingAnim_park_youki, caneSwipe);
            isMoving = true;
            beginBadEnding(pond, bad2Anim).endsBeforeLast(20);
            break;
        case caneTap:
            hide(hitArea_cane, cane);
            getItem(caneItem);
            break;
        case umbrellaTap:
            hide(hitArea_umbrella, umbrella);
            getItem(umbrellaItem);
            break;
        case hospitalDoor:
            hide(hitArea_door_hospital, door_hospital_close);
            show(hitArea_doctor, hitArea_nurseCap);
            MovieClipStert(door_hospital_open); // it slides open and rests
            playSE("SE_SLIDEDOOR");
            break;
        case doctorTap: // a plush that talks is a marvel to be studied
            hide(hitArea_doctor, doctor, openingAnim_hospital, mob.child("nag"));
            isMoving = true;
            playSE("SE_NOTICE");
            beginBadEnding(research, bad3Anim).endsBeforeLast(1);
            break;
        case nurseCapTap:
            hide(hitArea_nurseCap, nurseCap);
            getItem(nurseCapItem);
            break;
        case posterTap: // the clear stays in play and leaves by its own button
            hide(hitArea_poster, openingAnim_hospital, sleep);
            isMoving = true;
            MovieClipStert(clearAnim);
            break;
        }
    }

    void toStageSelect()
    {
        main.sceneController().toScene(SceneClass::SelectScene);
        main.soundMaster().stopSEAll();
        main.myClickManager().removeEventListenerAll(*this);
        playSE("SE_BUTTON");
    }

    void playStep() override
    {
        if (!isCatMoved && MovieClipEndCheck(catAnim)) {
            isCatMoved = true;
            coverTo(Destination::Park);
        }
        if (!isOpMoved_park && isCatMoved)
            arrive(isOpMoved_park, parkX, park, openingAnim_park, &openingAnim_park_youki);
        if (isCaneSwipe && !isCaneGet && caneSwipe.currentLabel() == "ITEM_GET") {
            isCaneGet = true;
            getItem(caneItem);
        }
        if (isCaneSwipe && MovieClipEndCheck(caneSwipe)) {
            isCaneSwipe = false;
            isMoving = false;
        }
        if (isGrandmaTap && MovieClipEndCheck(fukidashi_grandma)) {
            isGrandmaTap = false;
            isMoving = false;
        }
        if (!isGrandmaMoved && MovieClipEndCheck(grandmaAnim)) {
            isGrandmaMoved = true;
            show(hitArea_umbrella);
            isMoving = false;
        }
        if (!isYoukiMoved && MovieClipEndCheck(youkiAnim)) {
            isYoukiMoved = true;
            coverTo(Destination::Hospital);
        }
        if (!isOpMoved_hospital && isYoukiMoved)
            arrive(isOpMoved_hospital, hospitalX, hospital, openingAnim_hospital);
        if (!isNurseMoved && MovieClipEndCheck(nurseAnim)) {
            isNurseMoved = true;
            show(hitArea_poster);
            isMoving = false;
        }
        if (!isClearMoved && MovieClipEndCheck(clearAnim)) {
            isClearMoved = true;
            thankyou.gotoAndStop(thankyouStart);
            MovieClipStert(thankyou);
        }
        if (!isThankyouMoved) {
            if (!isButtonShown && thankyou.visible() && thankyou.currentLabel() == "BUTTON_DISP") {
                isButtonShown = true;
                playSE("SE_PA");
                show(stageSelectBtn);
                pro.lastStageEnd();
            }
            if (MovieClipEndCheck(thankyou))
                isThankyouMoved = true;
        }
    }

    /// The next area, under the cover: the stage moves there at the top of the fade and starts the area's
    /// opening as the cover falls. Once that has ended the area is reached, and play goes on.
    void arrive(bool& reached, double x, Checkpoint checkpoint, Clip& opening, Clip* companion = nullptr)
    {
        if (fadeIs(FADE_MODE_RETURN)) {
            setX(x);
            for (Clip* part : {&opening, companion})
                if (part)
                    show(*part);
        }
        if (fadeIs(FADE_MODE_ANIMSTART))
            for (Clip* part : {&opening, companion})
                if (part)
                    MovieClipStert(*part);
        if (MovieClipEndCheck(opening)) {
            reached = true;
            pro.GameStepFlg = checkpoint;
            isMoving = false;
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        switch (drop.item) {
        case tuna:
            if (!drop.on(swipeArea_cat))
                return false;
            hide(swipeArea_cat, openingAnim_housing, door_housing_close, cat, megane);
            isMoving = true;
            MovieClipStert(catAnim);
            return true;
        case caneItem:
            if (drop.on(swipeArea_youki)) { // he swings it about, and hands it back
                isCaneSwipe = true;
                isCaneGet = false;
                hide(swipeArea_youki, openingAnim_park_youki);
                isMoving = true;
                playSE("SE_NOTICE");
                MovieClipFirstStert(caneSwipe);
                return true;
            }
            if (!drop.on(swipeArea_grandma))
                return false;
            hide(swipeArea_grandma, hitArea_grandma, grandma);
            isMoving = true;
            playSE("SE_NOTICE");
            MovieClipStert(grandmaAnim);
            return true;
        case umbrellaItem:
            if (!drop.on(swipeArea_youki))
                return false;
            hide(swipeArea_youki, openingAnim_park, openingAnim_park_youki, caneSwipe, ball);
            isMoving = true;
            playSE("SE_NOTICE");
            MovieClipStert(youkiAnim, youkiAnim_ball);
            return true;
        case nurseCapItem:
            if (!drop.on(swipeArea_nurse))
                return false;
            hide(swipeArea_nurse, nurse, mob);
            isMoving = true;
            playSE("SE_NOTICE");
            MovieClipStert(nurseAnim);
            return true;
        default:
            return false;
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_CHANGE)

} // namespace sorabi
