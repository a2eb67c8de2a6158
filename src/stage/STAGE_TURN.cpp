// The school play is about to begin, and the hero, who plays the dragon, has dozed off backstage. The hall
// with its stage and curtains is the first view; backstage, 880 to its right, the hero sleeps beside the
// dragon costume, the princess's dress hangs grey with dust and the heroine waits for it. Open the curtain
// so that the teacher sets the stage, tap the magician's hat so that its dove lets go of the clothes brush,
// brush the dress clean, give it to the heroine, and the dragon costume goes on the sleeping dragon.

#include "play/STAGE_BASE.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sorabi {
namespace {

class STAGE_TURN final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { curtain = 1, magicHat, brushInHat, sleepingHero, dirtyDress, dragonCostume };
    enum Item { clothesBrush = 1, cleanDress };
    enum Bad { wokenHero = 1, dustedDress, dressedHero };
    static constexpr double hallView = 0;
    static constexpr double backstageView = -880;
    static constexpr int openCurtain = 2;
    static constexpr int emptyStand = 2;

    Clip& openingAnim = SetMovieClip("openingAnim");
    Clip& openingAnim_next = SetMovieClip("openingAnim_next");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& bad1Anim_after = SetMovieClip("bad1Anim_after");
    Clip& bad1Anim_after2 = SetMovieClip("bad1Anim_after2");
    Clip& bad2Anim_after = SetMovieClip("bad2Anim_after");
    Clip& bad2Anim_after2 = SetMovieClip("bad2Anim_after2");
    Clip& bad3Anim_after = SetMovieClip("bad3Anim_after");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& mob = SetMovieClip("mob", shown);
    Clip& hat = SetMovieClip("hat");
    Clip& normal_teacher = SetMovieClip("normal_teacher", shown);
    Clip& normal_heroine = SetMovieClip("normal_heroine", shown);
    Clip& brush = SetMovieClip("brush");
    Clip& teacher_back = SetMovieClip("teacher_back");
    Clip& rightCurtain = SetMovieClip("rightCurtain", shown);
    Clip& leftCurtain = SetMovieClip("leftCurtain", shown);
    Clip& dragonCos = SetMovieClip("dragonCos", shown);
    Clip& dust = SetMovieClip("dust", shown);
    Clip& dress_dirty = SetMovieClip("dress_dirty", shown);
    Clip& hanger = SetMovieClip("hanger", shown);
    Clip& teacherAnim = SetMovieClip("teacherAnim");
    Clip& hatAnim = SetMovieClip("hatAnim");
    Clip& dressAnim = SetMovieClip("dressAnim");
    Clip& heroineAnim = SetMovieClip("heroineAnim");
    Clip& hitArea_curtain = SetMovieClipEvent("hitArea_curtain", curtain);
    Clip& hitArea_hat = SetMovieClipEvent("hitArea_hat", magicHat, hidden);
    Clip& hitArea_brush = SetMovieClipEvent("hitArea_brush", brushInHat, hidden);
    Clip& hitArea_sleep = SetMovieClipEvent("hitArea_sleep", sleepingHero);
    Clip& hitArea_dress = SetMovieClipEvent("hitArea_dress", dirtyDress);
    Clip& hitArea_dragonCos = SetMovieClipEvent("hitArea_dragonCos", dragonCostume, hidden);
    // Where the brush and the dress are dropped. Their taps (keys 7 to 9) do nothing.
    Clip& swipeArea_sleep = SetMovieClipEvent("swipeArea_sleep", 7);
    Clip& swipeArea_dress = SetMovieClipEvent("swipeArea_dress", 8);
    Clip& swipeArea_heroine = SetMovieClipEvent("swipeArea_heroine", 9);

    bool isMoved = false; ///< The teacher's, the hat's, the dress's or the heroine's scene runs.
    bool isTeacherMoved = false;
    bool isHatMoved = false;
    bool isDressMoved = false;
    bool isHeroinMoved = false;
    bool isFadeAlpha = false; ///< The ending's buzzer has sounded.

    void _start() override
    {
        for (Clip* still : {&normal_teacher, &normal_heroine, &mob, &rightCurtain, &leftCurtain, &dragonCos,
                            &dust, &dress_dirty, &hanger})
            still->gotoAndStop(1);
        fadeMng.emplace(clip("fade"));
    }

    /// A retry starts backstage with the opening over and nothing done.
    void skipOpening() override
    {
        setX(backstageView);
        startAtEnd(openingAnim_next);
        MovieClipStert(normal_teacher);
        isMoveButtonVisible = true;
    }

    /// The hall fills up before the curtain; under the cover the view goes backstage, where the hero dozes.
    void openingStep() override
    {
        readLabels(openingAnim, openingAnim_next);
        if (openingDue(openingAnim)) {
            setX(hallView);
            MovieClipStert(openingAnim, normal_teacher);
        }
        if (beforeLast(openingAnim)) {
            stopSE("SE_ZAWAZAWA");
            fadeMng->fadeStart();
        }
        if (fadeIs(FADE_MODE_RETURN)) {
            setX(backstageView);
            hide(openingAnim);
            show(openingAnim_next);
        }
        if (fadeIs(FADE_MODE_ANIMSTART))
            MovieClipStert(openingAnim_next);
        if (beforeLast(openingAnim_next)) {
            offerMove(Side::left);
            beginPlay();
        }
    }

    // Each view shows only the button that leads to the other, so hiding both hides that one, and the player
    // stays where a scene plays until it offers the way back.
    void AtariCheck(int key) override
    {
        if (key == curtain) {
            hide(hitArea_curtain, normal_teacher, rightCurtain, leftCurtain);
            hideMoveButtons();
            isMoved = true;
            MovieClipStert(teacherAnim);
            return;
        }
        if (isMoved)
            return;
        switch (key) {
        case magicHat:
            hide(hitArea_hat, hat);
            hideMoveButtons();
            isMoved = true;
            MovieClipStert(hatAnim);
            break;
        case brushInHat:
            hide(hitArea_brush, brush);
            getItem(clothesBrush);
            break;
        case sleepingHero:
            hide(hitArea_sleep, openingAnim_next, rightCurtain, leftCurtain, normal_teacher);
            beginBadEnding(wokenHero, bad1Anim)
                .fadesTo(isTeacherMoved ? bad1Anim_after : bad1Anim_after2)
                .endsBeforeLast(12);
            break;
        case dirtyDress:
            hide(hitArea_dress, openingAnim_next, dress_dirty, dust, rightCurtain, leftCurtain,
                 normal_teacher);
            beginBadEnding(dustedDress, bad2Anim)
                .fadesTo(isTeacherMoved ? bad2Anim_after : bad2Anim_after2)
                .endsBeforeLast(12);
            break;
        case dragonCostume:
            hide(hitArea_dragonCos, openingAnim_next, rightCurtain, leftCurtain, normal_teacher, teacher_back,
                 mob);
            beginClear(clearAnim).fadesTo(clearAnim_after).endsBeforeLast(1);
            break;
        }
    }

    void playStep() override
    {
        readLabels(teacherAnim, hatAnim, dressAnim, heroineAnim);
        if (!isTeacherMoved && MovieClipEndCheck(teacherAnim)) {
            isTeacherMoved = true;
            show(hitArea_hat, teacher_back, hat, brush);
            hide(teacherAnim);
            for (Clip* side : {&rightCurtain, &leftCurtain}) {
                side->gotoAndStop(openCurtain);
                side->show();
            }
            offerMove(Side::right);
            isMoved = false;
        }
        if (!isHatMoved && MovieClipEndCheck(hatAnim)) {
            isHatMoved = true;
            offerMove(Side::right);
            show(hitArea_brush);
            isMoved = false;
        }
        if (!isDressMoved && MovieClipEndCheck(dressAnim)) {
            isDressMoved = true;
            offerMove(Side::left);
            hide(dressAnim);
            isMoved = false;
            getItem(cleanDress);
        }
        if (!isHeroinMoved && MovieClipEndCheck(heroineAnim)) {
            isHeroinMoved = true;
            show(hitArea_dragonCos);
            offerMove(Side::left);
            isMoved = false;
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (drop.item == clothesBrush && drop.on(swipeArea_dress)) {
            hide(swipeArea_dress, hitArea_dress);
            playSE("SE_NOTICE");
            hideMoveButtons();
            hide(dust, dress_dirty);
            isMoved = true;
            MovieClipStert(dressAnim);
            return true;
        }
        if (drop.item != cleanDress || isMoved)
            return false;
        if (drop.on(swipeArea_sleep)) {
            hide(swipeArea_sleep, openingAnim_next);
            isMoved = true;
            hide(rightCurtain, leftCurtain, normal_teacher);
            playSE("SE_BASA_S2");
            beginBadEnding(dressedHero, bad3Anim).fadesTo(bad3Anim_after).endsBeforeLast(6).then([this] {
                stopCarrying();
            });
            return true;
        }
        if (drop.on(swipeArea_heroine)) {
            hide(swipeArea_heroine, normal_heroine);
            hideMoveButtons();
            isMoved = true;
            playSE("SE_BASA_S2");
            MovieClipStert(heroineAnim);
            return true;
        }
        return false;
    }

    void stopCarrying()
    {
        stopSE("SE_LUG");
        stopSE("SE_WALK_CARRY");
    }

    /// Each ending's cover sounds the buzzer once and brings the view back to the hall for the after-scene.
    void endingStep() override
    {
        if (animStat == STEP_CLEAR && clearAnim.currentLabel() == "DRAGONCOS_GET") {
            playSE("SE_NOTICE");
            dragonCos.gotoAndStop(emptyStand);
        }
        if (badflg == dressedHero) {
            for (const Clip* carriage : {&bad3Anim, &bad3Anim_after}) {
                if (carriage->currentLabel() == "CARRIAGE_START") {
                    playSE("SE_LUG");
                    playSE("SE_WALK_CARRY");
                } else if (carriage->currentLabel() == "CARRIAGE_STOP") {
                    stopCarrying();
                }
            }
            if (beforeLast(bad3Anim))
                stopCarrying();
        }
        if (!isFadeAlpha && fadeIs(FADE_MODE_UP) && fadeMng->isFadeAlpha) {
            isFadeAlpha = true;
            fadeMng->isFadeAlpha = false;
            playSE("SE_BUZZER");
        }
        if (fadeIs(FADE_MODE_RETURN))
            setX(hallView);
    }

    /// The clips' labels that sound: the base's own and this stage's. "DRAGONCOS_GET", "CARRIAGE_START" and
    /// "CARRIAGE_STOP" drive the ending steps above instead.
    void soundControl(std::string_view label) override
    {
        static constexpr std::array<std::string_view, 48> heard{
            "SE_BUTTON",        "SE_CLEAR",      "SE_STOP",          "SE_NOTICE",
            "SE_SASA",          "SE_SLEEP",      "SE_SHOGERU",       "SE_PYUI",
            "SE_GAN",           "SE_GASI",       "SE_GTYAGATYA",     "SE_GHOST",
            "SE_SURPRISE",      "SE_BASA_S",     "SE_BASA_S2",       "SE_KIRA",
            "SE_KIRAKIRA",      "SE_KYORO",      "SE_KUSUGURU",      "SE_WARA",
            "SE_CURTAIN",       "SE_DOTAN",      "SE_DOKIN",         "SE_DOSA",
            "SE_DOOR_OPEN",     "SE_DOOR_CLOSE", "SE_BRUSHING",      "SE_BUZZER",
            "SE_IBIKI",         "SE_ZAWAZAWA",   "SE_NIGAI",         "SE_NYU1",
            "SE_TAORERU_SMALL", "SE_MANUKE",     "SE_MANUKE5",       "SE_LUG",
            "SE_WALK_CARRY",    "SE_PI",         "SE_PUNIN",         "SE_PIKON",
            "SE_PUYON_SMALL",   "SE_PAKA",       "SE_HYOI_R_SMALL",  "SE_HARETU",
            "SE_HAPPY",         "STOP_SE_SLEEP", "STOP_SE_ZAWAZAWA", "STOP_SE_WALK_CARRY",
        };
        if (std::ranges::find(heard, label) != heard.end())
            STAGE_BASE::soundControl(label);
    }
};

} // namespace

SORABI_STAGE(STAGE_TURN)

} // namespace sorabi
