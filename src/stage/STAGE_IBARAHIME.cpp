// Sleeping beauty? The hero has come to the castle's rose garden with an old axe to cut the princess free of
// her thorns, and has nodded off in front of them. The axe is too blunt for the thorns, and the sword in the
// stone by the lake will not come out; but an axe dropped into the lake brings up its goddess, who asks
// whose it was. An honest answer earns a reward that ends the spell.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_IBARAHIME final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        swordInTheStone = 1,
        goldenAxe,
        oldAxeAnswer,
        heroAsDropZone,
        princessAsDropZone,
        lakeAsDropZone
    };
    enum Item { oldAxe = 1 };
    enum Bad { thornsForTwo = 1, swordStuckForAges, greedPunished };
    enum Tile { garden = 1, lakeside };

    /// The goddess lists this sticker for the honest answer, besides the clear's own.
    static constexpr int honestySticker = 4;

    Clip& openingAnim = SetMovieClip("openingAnim");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    const int screenMove = labelledFrame(clearAnim, "SCREEN_MOVE");
    Clip& clearAnim_hukidashi = SetMovieClip("clearAnim_hukidashi");
    Clip& bad2Anim_after = SetMovieClip("bad2Anim_after");
    Clip& normal_hime = SetMovieClip("normal_hime", shown);
    Clip& stone = SetMovieClip("stone", shown);
    Clip& sword_stone = SetMovieClip("sword_stone", shown);
    Clip& ibara1 = SetMovieClip("ibara1", shown);
    Clip& ibara2 = SetMovieClip("ibara2", shown);
    Clip& ibara3 = SetMovieClip("ibara3", shown);
    Clip& axeAnim = SetMovieClip("axeAnim");
    Clip& hukidashiAnim = SetMovieClip("hukidashiAnim");
    const int canChoiceFrame = labelledFrame(hukidashiAnim, "canChoice");
    Clip& hitArea_sword_stone = SetMovieClipEvent("hitArea_sword_stone", swordInTheStone);
    Clip& hitArea_axe_gold = SetMovieClipEvent("hitArea_axe_gold", goldenAxe, hidden);
    Clip& hitArea_axe_silver = SetMovieClipEvent("hitArea_axe_silver", oldAxeAnswer, hidden);
    // Where the old axe goes. Their taps do nothing.
    Clip& swipeArea_sleep = SetMovieClipEvent("swipeArea_sleep", heroAsDropZone);
    Clip& swipeArea_hime = SetMovieClipEvent("swipeArea_hime", princessAsDropZone);
    Clip& swipeArea_lake = SetMovieClipEvent("swipeArea_lake", lakeAsDropZone);

    bool isAxeMoved = false; ///< The goddess has come up with the two axes.
    bool canChoice = false;  ///< She has asked which was dropped.
    bool isMove = false;     ///< The axe is in the lake: the sword is left alone from then on.

    void _start() override { fadeMng.emplace(clip("fade")); }

    void skipOpening() override
    {
        startAtEnd(openingAnim);
        MovieClipStert(normal_hime);
        getNoPopItem(oldAxe);
        isMoveButtonVisible = true;
    }

    // He arrives with the axe, sees the thorns, and sits down in front of them to think it over.
    void openingStep() override
    {
        if (!playOpening(openingAnim, normal_hime))
            return;
        offerMove(Side::right);
        getNoPopItem(oldAxe);
        beginPlay();
    }

    void AtariCheck(int key) override
    {
        switch (key) {
        case swordInTheStone: // he tugs at it for as long as the princess sleeps
            if (isMove)
                return;
            hide(hitArea_sword_stone, openingAnim, stone, sword_stone);
            beginBadEnding(swordStuckForAges, bad2Anim).fadesTo(bad2Anim_after).endsBeforeLast(1);
            break;
        case goldenAxe:
            hide(hitArea_axe_gold, axeAnim, hukidashiAnim);
            playSE("SE_NOTICE");
            beginBadEnding(greedPunished, bad3Anim).endsBeforeLast(24);
            break;
        case oldAxeAnswer:
            hide(hitArea_axe_silver, axeAnim, hukidashiAnim, openingAnim, ibara1, ibara2, ibara3, sword_stone,
                 normal_hime);
            playSE("SE_NOTICE");
            MovieClipStert(clearAnim_hukidashi);
            beginClear(clearAnim).endsBeforeLast(1).then(
                [this] { pro.setStickerStatGameScene(honestySticker); });
            break;
        }
    }

    void beforeTap() override { readLabels(axeAnim, hukidashiAnim); }

    void playStep() override
    {
        if (!isAxeMoved && MovieClipEndCheck(axeAnim)) {
            isAxeMoved = true;
            MovieClipStert(hukidashiAnim);
        }
        if (!canChoice && showsFrame(hukidashiAnim, canChoiceFrame)) {
            canChoice = true;
            show(hitArea_axe_gold, hitArea_axe_silver);
        }
    }

    /// Drops count by the tile the play scene last told, which during a slide is the one it is bound for.
    bool dropCheck(const Drop& drop) override
    {
        if (drop.item != oldAxe)
            return false;
        if (drop.on(swipeArea_sleep) || drop.on(swipeArea_hime)) {
            if (tileNowNo != garden)
                return false;
            hide(swipeArea_sleep, swipeArea_hime, openingAnim, ibara1, ibara2, ibara3);
            playSE("SE_NOTICE");
            beginBadEnding(thornsForTwo, bad1Anim).endsBeforeLast(1);
            // The axe is seen to land where it was given; the ending is the same from then on.
            if (!drop.on(swipeArea_sleep)) {
                bad1Anim.child("drop_on_hero").hide();
                bad1Anim.child("drop_on_hime").show();
            }
            return true;
        }
        if (!drop.on(swipeArea_lake) || tileNowNo != lakeside)
            return false;
        hide(swipeArea_lake);
        if (leftButton)
            leftButton->hide();
        // Dropped during a slide, the axe would otherwise see the left button back when the slide ends.
        isMoveButtonVisible = false;
        isMove = true;
        MovieClipStert(axeAnim);
        return true;
    }

    void endingStep() override
    {
        if (animStat == STEP_CLEAR) {
            readLabels(clearAnim_hukidashi);
            if (showsFrame(clearAnim, screenMove))
                setX(0);
        } else if (badflg == swordStuckForAges && fadeIs(FADE_MODE_ANIMSTART)) {
            playSE("SE_SLEEP");
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_IBARAHIME)

} // namespace sorabi
