// The little match seller: on a dark winter night the hero, selling matches on the street, has dozed off
// beside a trash box where a stray cat lives. A match lights the candle in the restaurant window, and the
// roast chicken it shows is for the cat. Shared in the dark, nobody sees the kind boy; once the bulb from the
// tree lights is in the street light, he sits in its light, and the passers-by do.
//
// Two tiles: the street with the hero, his newspaper, the trash box and the street light (tile 1, x 0), and
// the restaurant with its window and the tree lights by its door (tile 2, x -640). The whole street is dark
// until the street light is lit, and every ending is drawn dark or lit to match.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_MATCH final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        newspaperTap = 1,
        chickenInTheWindow,
        treeLights,
        trashBoxLid,
        heroAsDropZone,
        newspaperAsDropZone,
        windowAsDropZone,
        trashBoxAsDropZone,
        streetLightAsDropZone
    };
    enum Item { matches = 1, chicken, bulb };
    enum Bad { burntMatches = 1, bonfire, catThief, unseen };
    enum Tile { street = 1, restaurant };
    enum WindowFrame { darkWindow = 1, chickenShown, chickenTaken };
    enum BoxFrame { boxClosed = 1, boxOpen };

    Clip& openingAnim = SetMovieClip("openingAnim", shown);
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim_open = SetMovieClip("bad3Anim_open");
    Clip& bad3Anim_close = SetMovieClip("bad3Anim_close");
    Clip& bad4Anim = SetMovieClip("bad4Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& newspaper = SetMovieClip("newspaper", shown);
    Clip& candle = SetMovieClip("candle", shown);
    Clip& window = SetMovieClip("window", shown);
    Clip& trashBox = SetMovieClip("trashBox", shown); // frame 1 closed, frame 2 open
    Clip& light_tree = SetMovieClip("light_tree", shown);
    Clip& lightAnim = SetMovieClip("lightAnim");
    Clip& candleAnim = SetMovieClip("candleAnim");
    Clip& chickenAnim_openEye1 = SetMovieClip("chickenAnim_openEye1");
    Clip& chickenAnim_closeEye1 = SetMovieClip("chickenAnim_closeEye1");
    Clip& chickenAnim_openEye2 = SetMovieClip("chickenAnim_openEye2");
    Clip& chickenAnim_closeEye2 = SetMovieClip("chickenAnim_closeEye2");
    Clip& darkMask = SetMovieClip("darkMask", shown);
    Clip& hitArea_newspaper = SetMovieClipEvent("hitArea_newspaper", newspaperTap);
    Clip& hitArea_chicken = SetMovieClipEvent("hitArea_chicken", chickenInTheWindow, hidden);
    Clip& hitArea_treeLight = SetMovieClipEvent("hitArea_treeLight", treeLights);
    Clip& hitArea_trashBox = SetMovieClipEvent("hitArea_trashBox", trashBoxLid);
    // The drop zones take taps too, which do nothing.
    Clip& swipeArea_sleep = SetMovieClipEvent("swipeArea_sleep", heroAsDropZone);
    Clip& swipeArea_newspaper = SetMovieClipEvent("swipeArea_newspaper", newspaperAsDropZone);
    Clip& swipeArea_window = SetMovieClipEvent("swipeArea_window", windowAsDropZone);
    Clip& swipeArea_trashBox = SetMovieClipEvent("swipeArea_trashBox", trashBoxAsDropZone);
    Clip& swipeArea_streetLight = SetMovieClipEvent("swipeArea_streetLight", streetLightAsDropZone);

    bool isLightMoved = false;   ///< The street light is lit.
    bool isCandleMoved = false;  ///< The candle in the window is lit.
    bool isChickenMoved = false; ///< The cat has had its chicken.
    bool isBoxOpen = false;      ///< The trash box was tapped open.
    bool isMoving = false;       ///< The candle, the street light or the chicken is under way.

    void _start() override
    {
        fadeMng.emplace(clip("fade"));
        // The trash box's two frames are its states: it rests closed until it is tapped.
        trashBox.gotoAndStop(boxClosed);
    }

    /// A retry is at play at once, with the matches back in the bar, while the opening plays through.
    void skipOpening() override
    {
        MovieClipStert(openingAnim);
        getNoPopItem(matches);
        isMoveButtonVisible = true;
    }

    void openingStep() override
    {
        if (!playOpening(openingAnim))
            return;
        getNoPopItem(matches);
        offerMove(Side::right);
        beginPlay();
    }

    void AtariCheck(int key) override
    {
        if (isMoving)
            return;
        switch (key) {
        case chickenInTheWindow:
            hide(hitArea_chicken);
            getItem(chicken);
            window.gotoAndStop(chickenTaken);
            break;
        case treeLights:
            hide(hitArea_treeLight, light_tree);
            getItem(bulb);
            break;
        case trashBoxLid:
            if (tileNowNo != street)
                return;
            hide(hitArea_trashBox);
            trashBox.gotoAndStop(boxOpen);
            isBoxOpen = true;
            playSE("SE_PAKA");
            break;
        default: // the newspaper and the drop zones
            break;
        }
    }

    void playStep() override
    {
        if (!isLightMoved && MovieClipEndCheck(lightAnim)) {
            isLightMoved = true;
            isMoving = false;
            showMoveButton(rightButton, street);
        }
        if (!isCandleMoved && MovieClipEndCheck(candleAnim)) {
            isCandleMoved = true;
            isMoving = false;
            show(hitArea_chicken, window);
            hide(candleAnim);
            showMoveButton(leftButton, restaurant);
        }
        if (!isChickenMoved && anyChickenClipEnded()) {
            isChickenMoved = true;
            if (!isLightMoved) { // nobody passing by sees him in the dark
                hide(darkMask, chickenAnim_closeEye1, chickenAnim_closeEye2);
                beginBadEnding(unseen, bad4Anim).endsBeforeLast(25);
            } else {
                hide(lightAnim.child("darkMask2"), lightAnim.child("light"), chickenAnim_openEye1,
                     chickenAnim_openEye2);
                beginClear(clearAnim).fadesTo(clearAnim_after).endsBeforeLast(1);
            }
        }
    }

    bool anyChickenClipEnded() const
    {
        return MovieClipEndCheck(chickenAnim_openEye1) || MovieClipEndCheck(chickenAnim_closeEye1) ||
               MovieClipEndCheck(chickenAnim_openEye2) || MovieClipEndCheck(chickenAnim_closeEye2);
    }

    /// A move button comes back only on the tile that it leads away from: an item let go of during a slide
    /// may have started the clip that hid it, on the other tile.
    void showMoveButton(Clip* button, Tile from)
    {
        if (button && tileNowNo == from)
            button->show();
    }

    static void hideButton(Clip* button)
    {
        if (button)
            button->hide();
    }

    /// An ending clip draws the night its own way: wholly dark, or in the street light's pool. Whichever of
    /// its darknesses does not apply goes, and so does the stage's own, so that none is drawn twice.
    template <class... Clips>
    void darkenLike(Clips&... endings)
    {
        if (!isLightMoved) {
            hide(darkMask);
            (hide(endings.child("darkMask2"), endings.child("light")), ...);
        } else {
            hide(lightAnim.child("darkMask2"), lightAnim.child("light"));
            (hide(endings.child("darkMask")), ...);
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        switch (drop.item) {
        case matches:
            if (drop.on(swipeArea_sleep)) { // he strikes them to warm himself, every last one
                hide(swipeArea_sleep, openingAnim);
                darkenLike(bad1Anim);
                beginBadEnding(burntMatches, bad1Anim).endsBeforeLast(15);
                return true;
            }
            if (drop.on(swipeArea_newspaper)) { // a warm fire, and then a far too warm one
                hide(swipeArea_newspaper, openingAnim, newspaper);
                darkenLike(bad2Anim);
                playSE("SE_SASA");
                playSE("SE_KATAKATA");
                beginBadEnding(bonfire, bad2Anim).endsBeforeLast(13);
                return true;
            }
            if (drop.on(swipeArea_window)) {
                hide(swipeArea_window, candle);
                isMoving = true;
                window.gotoAndStop(chickenShown);
                hide(window);
                hideButton(leftButton);
                MovieClipStert(candleAnim);
                return true;
            }
            return false;
        case chicken:
            if (drop.on(swipeArea_sleep)) { // he eats it himself, and the cat wants it too
                hide(swipeArea_sleep, openingAnim, trashBox);
                darkenLike(bad3Anim_open, bad3Anim_close);
                playSE("SE_NOTICE");
                Clip& thief = isBoxOpen ? bad3Anim_open : bad3Anim_close;
                beginBadEnding(catThief, thief).endsBeforeLast(10);
                return true;
            }
            if (drop.on(swipeArea_trashBox)) {
                if (tileNowNo != street)
                    return false;
                hide(swipeArea_trashBox, openingAnim, trashBox);
                hideButton(rightButton);
                isMoving = true;
                MovieClipStert(isLightMoved ? (isBoxOpen ? chickenAnim_openEye2 : chickenAnim_openEye1)
                                            : (isBoxOpen ? chickenAnim_closeEye2 : chickenAnim_closeEye1));
                return true;
            }
            return false;
        case bulb:
            if (!drop.on(swipeArea_streetLight))
                return false;
            hide(swipeArea_streetLight, darkMask);
            hideButton(rightButton);
            isMoving = true;
            MovieClipStert(lightAnim);
            return true;
        default:
            return false;
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_MATCH)

} // namespace sorabi
