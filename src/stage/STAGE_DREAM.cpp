// The bonus stage, in the hero's dream. In a gallery the sculpture holds a leaf that belongs in the
// leaf-shaped gap of a painting; set there, the painting lets the hero through to a dream arcade, whose crane
// game lacks its handle, which hangs on the gallery's fence. Won with it, a plush bounces off to a dream
// kitchen, where the hero meets a koala plush and a big mixer.
//
// The stage is wider than the screen and jumps itself between three areas: the gallery (x 760), the arcade
// (x -120) and the kitchen (x -760). Two doors join the gallery and the arcade; the kitchen has none, so that
// the player who reaches it stays with the plush and the mixer. The end of each scene is a checkpoint kept
// over retries.

#include "play/STAGE_BASE.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sorabi {
namespace {

class STAGE_DREAM final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        sculpture = 1,
        handleOnFence,
        artDoor,
        gachaDoor,
        craneGame,
        koalaPlush,
        koalaPicture,
        leafPicture,
        handleSlot,
        hero,
        mixerBowl,
    };
    enum Item { leafItem = 1, handleItem, plushItem };
    enum Bad { koalaTakesTheLeaf = 1, caughtByTheClaw, dreamInADream };
    enum Area { gallery = 1, arcade };
    /// The checkpoints kept in `pro.GameStepFlg`.
    enum Checkpoint { inGallery = 0, inArcade, inKitchen };

    static constexpr double openingX = 1400;
    static constexpr double galleryX = 760;
    static constexpr double arcadeX = -120;
    static constexpr double kitchenX = -760;
    static constexpr int emptied = 2; ///< The frame of the sculpture and the fence once their item is taken.

    Clip& openingAnim = SetMovieClip("openingAnim");
    Clip& openingAnim2 = SetMovieClip("openingAnim2");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& normal_koara = SetMovieClip("normal_koara", shown);
    Clip& fence = SetMovieClip("fence", shown);
    Clip& tyoukoku = SetMovieClip("tyoukoku", shown);
    Clip& leaf = SetMovieClip("leaf", shown);
    Clip& koaraNui = SetMovieClip("koaraNui", shown);
    Clip& mixer = SetMovieClip("mixer", shown);
    Clip& table = SetMovieClip("table", shown);
    Clip& fakeSleep = SetMovieClip("fakeSleep", shown);
    Clip& glass = SetMovieClip("glass", shown);
    Clip& youkiNui = SetMovieClip("youkiNui", shown);
    Clip& meganeNui = SetMovieClip("meganeNui", shown);
    Clip& arm = SetMovieClip("arm", shown);
    Clip& ufoCatcher = SetMovieClip("ufoCatcher", shown);
    Clip& leafAnim = SetMovieClip("leafAnim");
    Clip& handleAnim = SetMovieClip("handleAnim");
    Clip& handleAnim_sleep = SetMovieClip("handleAnim_sleep");
    Clip& hitArea_tyoukoku = SetMovieClipEvent("hitArea_tyoukoku", sculpture);
    Clip& hitArea_handle = SetMovieClipEvent("hitArea_handle", handleOnFence);
    Clip& hitArea_door_art = SetMovieClipEvent("hitArea_door_art", artDoor, hidden);
    Clip& hitArea_door_gacha = SetMovieClipEvent("hitArea_door_gacha", gachaDoor);
    Clip& hitArea_ufoCatcher = SetMovieClipEvent("hitArea_ufoCatcher", craneGame);
    Clip& hitArea_nuigurumi = SetMovieClipEvent("hitArea_nuigurumi", koalaPlush);
    Clip& swipeArea_koaraArt = SetMovieClipEvent("swipeArea_koaraArt", koalaPicture);
    Clip& swipeArea_leafArt = SetMovieClipEvent("swipeArea_leafArt", leafPicture);
    Clip& swipeArea_handle = SetMovieClipEvent("swipeArea_handle", handleSlot);
    Clip& swipeArea_sleep = SetMovieClipEvent("swipeArea_sleep", hero);
    Clip& swipeArea_mixer = SetMovieClipEvent("swipeArea_mixer", mixerBowl);
    Clip& dawn = SetMovieClip("dawn", shown); ///< The bedroom drawn where the stage rests before the opening.
    Clip& galleryWipe =
        SetMovieClip("galleryWipe"); ///< The door's light, as a door jump arrives in the gallery.
    Clip& arcadeWipe = SetMovieClip("arcadeWipe"); ///< The same in the arcade.

    bool isMoving =
        false; ///< A scene runs: the leaf's (until the arcade's opening ends), the handle's or the clear.
    bool isLeafMoved = false;   ///< The end of the leaf's scene has been acted on.
    bool isOp2Moved = false;    ///< The end of the arcade's opening has been acted on.
    bool isHandleMoved = false; ///< The end of the handle's scene has been acted on.
    int areaNo = 0;             ///< The area asked for last by a door; the scenes' own moves do not count.

    void _start() override
    {
        fadeMng.emplace(clip("fade"));
        playBGM("BGM_DREAM");
    }

    /// A retry rebuilds the phase of the stored checkpoint; no item is given back.
    void skipOpening() override
    {
        hide(dawn);
        switch (pro.GameStepFlg) {
        case inArcade:
            setX(arcadeX);
            startAtEnd(leafAnim);
            startAtEnd(openingAnim2);
            tyoukoku.gotoAndStop(emptied);
            hide(hitArea_tyoukoku);
            show(hitArea_door_art);
            break;
        case inKitchen:
            setX(kitchenX);
            startAtEnd(handleAnim);
            startAtEnd(handleAnim_sleep);
            break;
        default:
            setX(galleryX);
            startAtEnd(openingAnim);
            MovieClipStert(normal_koara);
            break;
        }
    }

    void openingStep() override
    {
        readLabels(openingAnim);
        if (openingDue(openingAnim)) {
            setX(openingX);
            hide(dawn);
            MovieClipStert(openingAnim, normal_koara);
        }
        if (openingAnim.currentLabel() == "SCREEN_MOVE")
            setX(galleryX);
        if (beforeLast(openingAnim))
            beginPlay();
    }

    void beforeTap() override { readLabels(leafAnim, handleAnim, openingAnim2); }

    void AtariCheck(int key) override
    {
        if (isMoving)
            return;
        switch (key) {
        case sculpture:
            hide(hitArea_tyoukoku);
            getItem(leafItem);
            tyoukoku.gotoAndStop(emptied);
            break;
        case handleOnFence:
            hide(hitArea_handle);
            getItem(handleItem);
            fence.gotoAndStop(emptied);
            break;
        case artDoor:
            changeArea(arcade);
            break;
        case gachaDoor:
            changeArea(gallery);
            break;
        case craneGame:
            if (x() != arcadeX)
                return;
            hide(hitArea_ufoCatcher, openingAnim2, glass);
            playSE("SE_PI");
            beginBadEnding(caughtByTheClaw, bad2Anim).endsBeforeLast(35);
            break;
        case koalaPlush:
            hide(hitArea_nuigurumi, koaraNui);
            getItem(plushItem);
            break;
        }
    }

    /// The door jump. Once the handle's scene has carried the view to the kitchen the doors are done with: a
    /// jump back would find the leaf on the sculpture again after a retry from there, and a leaf set into its
    /// painting then would start a scene whose end is only acted on before the first checkpoint.
    void changeArea(Area area)
    {
        if (area == areaNo || isHandleMoved)
            return;
        areaNo = area;
        if (isMoving)
            return;
        playSE("SE_BUTTON");
        setX(area == gallery ? galleryX : arcadeX);
        MovieClipFirstStert(area == gallery ? galleryWipe : arcadeWipe);
    }

    void playStep() override
    {
        if (!isLeafMoved && pro.GameStepFlg == inGallery && MovieClipEndCheck(leafAnim)) {
            isLeafMoved = true;
            setX(arcadeX);
            MovieClipStert(openingAnim2);
        }
        if (!isOp2Moved && MovieClipEndCheck(openingAnim2)) {
            isOp2Moved = true;
            isMoving = false;
            pro.GameStepFlg = inArcade;
        }
        if (!isHandleMoved) {
            if (handleAnim.currentLabel() == "SCREEN_MOVE")
                setX(kitchenX);
            if (MovieClipEndCheck(handleAnim)) {
                isHandleMoved = true;
                isMoving = false;
                show(hitArea_door_gacha, meganeNui);
                pro.GameStepFlg = inKitchen;
            }
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        switch (drop.item) {
        case leafItem:
            if (drop.on(swipeArea_koaraArt)) {
                hide(swipeArea_koaraArt, openingAnim);
                beginBadEnding(koalaTakesTheLeaf, bad1Anim).endsBeforeLast(20);
                return true;
            }
            if (drop.on(swipeArea_leafArt)) {
                hide(swipeArea_leafArt, openingAnim, leaf);
                show(hitArea_door_art);
                isMoving = true;
                MovieClipStert(leafAnim);
                return true;
            }
            return false;
        case handleItem:
            if (!drop.on(swipeArea_handle))
                return false;
            hide(swipeArea_handle, openingAnim2, youkiNui, meganeNui, glass);
            isMoving = true;
            MovieClipStert(handleAnim, handleAnim_sleep);
            return true;
        case plushItem:
            if (drop.on(swipeArea_sleep)) {
                hide(swipeArea_sleep, handleAnim_sleep, mixer, table, fakeSleep);
                playSE("SE_NOTICE");
                beginBadEnding(dreamInADream, bad3Anim).endsBeforeLast(25);
                return true;
            }
            if (drop.on(swipeArea_mixer)) {
                hide(swipeArea_mixer, handleAnim_sleep, fakeSleep, mixer, table);
                isMoving = true;
                playSE("SE_NOTICE");
                beginClear(clearAnim).fadesTo(clearAnim_after).endsBeforeLast(30);
                return true;
            }
            return false;
        }
        return false;
    }

    /// The clear's mixer closes and opens on two labels; its smoke rises with the cover, and the waking
    /// world's music starts with the after-scene.
    void endingStep() override
    {
        if (animStat != STEP_CLEAR)
            return;
        const std::string_view label = clearAnim.currentLabel();
        if (label == "MIXER_CLOSE") {
            playSE("SE_MIXER_CLOSE");
            playSE("SE_KACHI");
        } else if (label == "MIXER_OPEN") {
            stopSE("SE_MIX");
            playSE("SE_DOKA_SMALL");
            playSE("SE_HYOI_R_SMALL");
        }
        if (beforeLast(clearAnim) && clearAnim.visible())
            playSE("SE_KEMURI");
        if (fadeIs(FADE_MODE_ANIMSTART))
            playBGM("BGM_MAIN");
    }

    void soundControl(std::string_view label) override
    {
        static constexpr std::array<std::string_view, 52> heard{
            "SE_BUTTON",
            "SE_CLEAR",
            "SE_STOP",
            "SE_NOTICE",
            "SE_SASA",
            "SE_SLEEP",
            "SE_SHOGERU",
            "SE_PYUI",
            "SE_PYOI_SMALL",
            "SE_PI",
            "SE_PA",
            "SE_PA_BIG",
            "SE_PYUN",
            "SE_PUYON_SMALL",
            "SE_PUNIN",
            "SE_PETA",
            "SE_PON",
            "SE_SUSPRICIOUS",
            "SE_SURPRISE",
            "SE_ODOROKU",
            "SE_DOKIN",
            "SE_DOSA",
            "SE_DOKA_SMALL",
            "SE_DOOR_OPEN",
            "SE_DOTAN",
            "SE_KATAKATA",
            "SE_KIRA",
            "SE_KIRA2",
            "SE_KIRAKIRA",
            "SE_KEMURI",
            "SE_SIREN",
            "SE_MIX",
            "SE_COFFEEMAKER",
            "SE_CRANE",
            "SE_BASA_S2",
            "SE_WARA",
            "SE_WALK",
            "SE_MANUKE",
            "SE_GAN",
            "SE_GASI",
            "SE_ZA",
            "SE_HO",
            "SE_HIKARU1_SMALL",
            "SE_HIKARU3_SMALL",
            "SE_HYOI_SMALL",
            "SE_HYOI_R_SMALL",
            "SE_HARETU",
            "SE_HATENA",
            "SE_HAPPY",
            "STOP_SE_SLEEP",
            "STOP_SE_COFFEEMAKER",
            "STOP_SE_WALK",
        };
        if (std::ranges::find(heard, label) != heard.end())
            STAGE_BASE::soundControl(label);
    }
};

} // namespace

SORABI_STAGE(STAGE_DREAM)

} // namespace sorabi
