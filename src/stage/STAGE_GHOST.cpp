// The class haunted house: the hero was to play its ghost, and has fallen asleep backstage. A sheet is no
// fright to anyone; hung on the dress form by the entrance it gives up the key in its pocket, the key opens
// the chained coffin, and in the coffin lies a mummy's bandages. Dressed as a mummy in the light he is only
// the hero in bandages; in the dark he is the fright of the festival.
//
// Two tiles: the entrance with the dress form (tile 1, x 0) and the backstage room with the hero, the coffin,
// the TV and the light switch (tile 2, x -640). The stage starts on tile 2 and its opening slides it to
// tile 1.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_GHOST final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { tv = 1, lightSwitch, mummyInTheCoffin, heroAsDropZone, standAsDropZone, coffinAsDropZone };
    enum Item { cloak = 1, key, mummyCostume };
    enum Bad { cuteGhost = 1, realGhost, foundOut };
    enum Tile { entrance = 1, backstage };

    Clip& openingAnim = SetMovieClip("openingAnim");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& chain = SetMovieClip("chain", shown);
    Clip& coffin = SetMovieClip("coffin", shown);
    Clip& coffin_bandage_none = SetMovieClip("coffin_bandage_none");
    Clip& switch_on = SetMovieClip("switch_on", shown);
    Clip& stand = SetMovieClip("stand", shown); // frame 1 bare, frame 2 wearing the cloak
    Clip& keyAnim = SetMovieClip("keyAnim");
    Clip& standAnim = SetMovieClip("standAnim");
    Clip& darkMask = SetMovieClip("darkMask");
    Clip& hitArea_tv = SetMovieClipEvent("hitArea_tv", tv);
    Clip& hitArea_switch = SetMovieClipEvent("hitArea_switch", lightSwitch);
    Clip& hitArea_mummy = SetMovieClipEvent("hitArea_mummy", mummyInTheCoffin, hidden);
    // The three drop zones also take taps, which do nothing.
    Clip& swipeArea_sleep = SetMovieClipEvent("swipeArea_sleep", heroAsDropZone);
    Clip& swipeArea_stand = SetMovieClipEvent("swipeArea_stand", standAsDropZone);
    Clip& swipeArea_coffin = SetMovieClipEvent("swipeArea_coffin", coffinAsDropZone);

    bool isMoving = false;     ///< The cloak is being hung up or the coffin opened.
    bool isStandMoved = false; ///< The cloak hangs on the dress form.
    bool isKeyMoved = false;   ///< The coffin is open.
    bool isSwitch = true;      ///< The light is on.
    Clip* ending = nullptr;    ///< The clip of the ending that runs.

    void _start() override
    {
        fadeMng.emplace(clip("fade"));
        playBGM("BGM_GHOST");
    }

    /// A retry begins at the entrance, with the sheet in the bar and the light on.
    void skipOpening() override
    {
        startAtEnd(openingAnim);
        getNoPopItem(cloak);
        retryTile(entrance);
        isMoveButtonVisible = true;
    }

    // A friend hands him the sheet backstage and runs to call the visitors in; the view follows her to the
    // entrance.
    void openingStep() override
    {
        const bool over = playOpening(openingAnim);
        if (openingAnim.currentLabel() == "MOVE_SCREEN")
            moveTileLeft();
        if (!over)
            return;
        getNoPopItem(cloak);
        offerMove(Side::right);
        beginPlay();
    }

    void beforeTap() override { readLabels(standAnim, keyAnim); }

    void AtariCheck(int key) override
    {
        if (isMoving)
            return;
        switch (key) {
        case tv:
            hide(hitArea_tv, openingAnim);
            playSE("SE_SANDSTORM_TV");
            playSE("SE_SLEEP");
            beginBad(realGhost, bad2Anim, 30);
            break;
        case lightSwitch:
            playSE("SE_SWITCH");
            isSwitch = !isSwitch;
            switch_on.setVisible(isSwitch);
            darkMask.setVisible(!isSwitch);
            break;
        case mummyInTheCoffin:
            hide(hitArea_mummy, keyAnim);
            show(coffin_bandage_none);
            getItem(mummyCostume);
            break;
        }
    }

    void playStep() override
    {
        if (!isKeyMoved && MovieClipEndCheck(keyAnim)) {
            isKeyMoved = true;
            isMoving = false;
            show(hitArea_mummy);
            if (leftButton)
                leftButton->show();
        }
        if (!isStandMoved && MovieClipEndCheck(standAnim)) {
            isStandMoved = true;
            isMoving = false;
            hide(standAnim);
            show(stand);
            stand.gotoAndStop(2);
            if (rightButton)
                rightButton->show();
            getItem(key);
        }
    }

    /// The sheet counts by the tile the play scene last told, which during a slide is the one it is bound
    /// for.
    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        switch (drop.item) {
        case cloak:
            if (drop.on(swipeArea_sleep)) {
                if (tileNowNo != backstage)
                    return false;
                hide(openingAnim, swipeArea_sleep);
                beginBad(cuteGhost, bad1Anim, 28);
                return true;
            }
            if (drop.on(swipeArea_stand)) {
                if (tileNowNo != entrance)
                    return false;
                hide(swipeArea_stand, stand);
                playSE("SE_PYUI");
                isMoving = true;
                if (rightButton)
                    rightButton->hide();
                MovieClipStert(standAnim);
                return true;
            }
            return false;
        case key:
            if (!drop.on(swipeArea_coffin))
                return false;
            hide(swipeArea_coffin, coffin, chain);
            isMoving = true;
            if (leftButton)
                leftButton->hide();
            MovieClipStert(keyAnim);
            return true;
        case mummyCostume:
            if (!drop.on(swipeArea_sleep))
                return false;
            hide(swipeArea_sleep, openingAnim);
            if (isSwitch) {
                beginBad(foundOut, bad3Anim, 45);
            } else {
                ending = &clearAnim;
                beginClear(clearAnim).fadesTo(clearAnim_after, 15).endsBeforeLast(40);
            }
            return true;
        default:
            return false;
        }
    }

    /// Every ending walks out to the entrance, where the visitors come in: the view jumps there with it.
    void endingStep() override
    {
        const std::string_view label = ending->currentLabel();
        if (label == "MOVE_SCREEN")
            setX(0);
        else if (label == "GHOST_APPEAR") {
            stopSE("SE_SANDSTORM_TV");
            playSE("SE_GHOST_HYU");
        }
    }

    /// Starts bad ending `bad` and keeps its clip for `endingStep`.
    void beginBad(Bad bad, Clip& clip, int framesBeforeLast)
    {
        ending = &clip;
        beginBadEnding(bad, clip).endsBeforeLast(framesBeforeLast);
    }
};

} // namespace

SORABI_STAGE(STAGE_GHOST)

} // namespace sorabi
