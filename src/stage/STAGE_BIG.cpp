// Aiming for a big one: the hero has dozed off in a fishing boat beside his cheerful friend. Take the bait
// from its box, dive and put it on the hook, and he reels in a catch in his sleep; that brings a giant squid
// with a bump on its head. Once the friend has fished, his cooler box holds ice, and ice on the bump makes a
// friend of the squid.
//
// The stage moves itself between the sea's surface (x 0, the play scene's first tile, with the friend on the
// second) and the sea under the boat (x 1200), through two balloons that the player taps.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_BIG final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        hero = 1,
        crack,
        wig,
        squid,
        baitBox,
        baitInTheBox,
        friendTap,
        coolerBox,
        iceInTheBox,
        goDown,
        goUp,
        bump,
        uki,
        hookAsDropZone,
        bumpAsDropZone,
    };
    enum Item { bait = 1, ice };
    enum Bad { fellIn = 1, sank, wigOnTheHook, seaMonster };
    enum Area { under = 1, top };

    static constexpr double topX = 0;
    static constexpr double underX = 1200;

    Clip& openingAnim = SetMovieClip("openingAnim");
    /// The friend's idle, which stays his picture until he is tapped or the catch comes up.
    Clip& openingAnim_youki = SetMovieClip("openingAnim_youki");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad2Anim_ika = SetMovieClip("bad2Anim_ika");
    Clip& bad3Anim_top = SetMovieClip("bad3Anim_top");
    Clip& bad3Anim_under = SetMovieClip("bad3Anim_under");
    Clip& bad4Anim = SetMovieClip("bad4Anim");
    Clip& clearAnim_top = SetMovieClip("clearAnim_top");
    Clip& clearAnim_under = SetMovieClip("clearAnim_under");
    Clip& bad3Anim_after = SetMovieClip("bad3Anim_after");
    Clip& bad4Anim_after = SetMovieClip("bad4Anim_after");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    /// Frame 1 holds the bait, frame 2 is the emptied box.
    Clip& esaBox_open = SetMovieClip("esaBox_open");
    Clip& esaBox_close = SetMovieClip("esaBox_close", shown);
    /// Frame 1 holds the ice, frame 2 is the emptied box.
    Clip& coolerBox_open = SetMovieClip("coolerBox_open");
    Clip& coolerBox_close = SetMovieClip("coolerBox_close"); // the friend's own clips show the shut box
    Clip& fishingHook = SetMovieClip("fishingHook", shown);
    Clip& boat = SetMovieClip("boat", shown);
    Clip& katura = SetMovieClip("katura", shown);
    Clip& awa = SetMovieClip("awa", shown);
    Clip& ikaAnim = SetMovieClip("ikaAnim");
    Clip& esaAnim_top = SetMovieClip("esaAnim_top");
    Clip& esaAnim_top_youki = SetMovieClip("esaAnim_top_youki");
    Clip& esaAnim_under = SetMovieClip("esaAnim_under");
    Clip& injuryAnim = SetMovieClip("injuryAnim");
    Clip& youkiAnim = SetMovieClip("youkiAnim");
    Clip& youkiAnim_coolerBox = SetMovieClip("youkiAnim_coolerBox");
    // The balloons over the two ways between the views are pictures: they are not paused with the stage,
    // and only the stage shows or hides them.
    Clip& hukidashiBtn_top = clip("hukidashiBtn_top");
    Clip& hukidashiBtn_under = clip("hukidashiBtn_under");
    /// The two of them at rest, while the title call is up and their clips wait hidden.
    Clip& opening_still = clip("opening_still");
    Clip& fade = clip("fade");

    Clip& hitArea_sleep = SetMovieClipEvent("hitArea_sleep", hero);
    Clip& hitArea_crack = SetMovieClipEvent("hitArea_crack", crack);
    Clip& hitArea_katura = SetMovieClipEvent("hitArea_katura", wig);
    Clip& hitArea_ika = SetMovieClipEvent("hitArea_ika", squid, hidden);
    Clip& hitArea_esaBox = SetMovieClipEvent("hitArea_esaBox", baitBox);
    Clip& hitArea_esa = SetMovieClipEvent("hitArea_esa", baitInTheBox, hidden);
    Clip& hitArea_youki = SetMovieClipEvent("hitArea_youki", friendTap);
    // Never shown, so never tapped: the box opens by the friend's own hand.
    Clip& hitArea_coolerBox = SetMovieClipEvent("hitArea_coolerBox", coolerBox, hidden);
    Clip& hitArea_ice = SetMovieClipEvent("hitArea_ice", iceInTheBox, hidden);
    Clip& hitArea_btn_top = SetMovieClipEvent("hitArea_btn_top", goDown);
    Clip& hitArea_btn_under = SetMovieClipEvent("hitArea_btn_under", goUp);
    Clip& hitArea_injury = SetMovieClipEvent("hitArea_injury", bump, hidden);
    Clip& hitArea_uki = SetMovieClipEvent("hitArea_uki", uki);
    // Where the bait and the ice go; their taps do nothing. The bump's is never shown, and drops hit it all
    // the same.
    Clip& swipeArea_fishingHook = SetMovieClipEvent("swipeArea_fishingHook", hookAsDropZone);
    Clip& swipeArea_injury = SetMovieClipEvent("swipeArea_injury", bumpAsDropZone, hidden);

    int areaNo = 0;                ///< The view asked for last; 0 until the first request.
    bool esaFlg = false;           ///< The bait is on the hook.
    bool isEsaMoved_under = false; ///< The bite under the water is over.
    bool isEsaMoved_top = false;   ///< The catch is up.
    bool isEsaMoved_ika = false;   ///< The squid has come.
    bool isYoukiMoved = false;     ///< The friend has fished, and his cooler box stands open.
    bool isIkaTap = false;         ///< The squid shows its bump.
    bool isMoving = false;         ///< The catch comes up, or the friend fishes.

    void _start() override
    {
        hide(hukidashiBtn_top, hukidashiBtn_under);
        fadeMng.emplace(fade);
    }

    /// The opening goes on as the hero's idle: a retry lets it play out from near its end and the idles run.
    void skipOpening() override
    {
        hide(opening_still);
        startAtEnd(openingAnim);
        startIdles();
        show(hukidashiBtn_under);
        isMoveButtonVisible = true;
    }

    /// Play begins as the opening starts; it goes on as the idle of the hero.
    void openingStep() override
    {
        readLabels(openingAnim);
        if (!openingDue(openingAnim))
            return;
        hide(opening_still);
        MovieClipStert(openingAnim);
        startIdles();
        offerMove(Side::right);
        show(hukidashiBtn_under);
        beginPlay();
    }

    void startIdles()
    {
        MovieClipStert(openingAnim_youki, katura, awa);
        MovieClipStert(hukidashiBtn_top);
    }

    void beforeTap() override { readLabels(ikaAnim, injuryAnim, esaAnim_top, esaAnim_under, youkiAnim); }

    void AtariCheck(int key) override
    {
        if (isMoving) // the catch or the friend's fishing runs; the zones that would still count do nothing
            return;
        switch (key) {
        case hero:
        case uki:
            hide(key == hero ? hitArea_sleep : hitArea_uki, openingAnim);
            if (!isEsaMoved_top) { // startled awake, he topples overboard
                hide(hukidashiBtn_top);
                playSE("SE_HARETU");
                beginBadEnding(fellIn, bad1Anim).endsBeforeLast(20);
            } else { // the squid has followed the catch up
                setX(topX);
                hide(esaAnim_top, hukidashiBtn_top, hukidashiBtn_under, ikaAnim, injuryAnim);
                beginSeaMonster();
            }
            break;
        case crack:
            hide(hitArea_crack, boat, hukidashiBtn_top);
            if (!isEsaMoved_top) {
                hide(openingAnim);
                beginBadEnding(sank, bad2Anim).endsBeforeLast(1);
            } else {
                hide(esaAnim_top);
                beginBadEnding(sank, bad2Anim_ika).endsBeforeLast(1);
            }
            break;
        case wig: // it snags on the hook and goes up
            hide(hitArea_katura, openingAnim, fishingHook, katura, boat, hukidashiBtn_top,
                 hukidashiBtn_under);
            playSE("SE_NOTICE");
            beginBadEnding(wigOnTheHook, bad3Anim_under);
            break;
        case squid:
            hide(hitArea_ika, openingAnim, openingAnim_youki, esaAnim_top, hukidashiBtn_top,
                 hukidashiBtn_under, ikaAnim, injuryAnim);
            setX(topX);
            beginSeaMonster();
            break;
        case baitBox:
            hide(hitArea_esaBox, esaBox_close);
            show(hitArea_esa, esaBox_open);
            playSE("SE_PAKA");
            break;
        case baitInTheBox:
            hide(hitArea_esa);
            esaBox_open.gotoAndStop(2);
            getItem(bait);
            break;
        case friendTap: // he casts, lands a fish and opens his cooler box for it
            hide(hitArea_youki, openingAnim_youki, esaAnim_top_youki);
            setButtonShown(leftButton, false);
            playSE("SE_NOTICE");
            isMoving = true;
            MovieClipStert(youkiAnim, youkiAnim_coolerBox);
            break;
        case iceInTheBox:
            hide(hitArea_ice);
            coolerBox_open.gotoAndStop(2);
            getItem(ice);
            break;
        case goDown:
            changeArea(under);
            break;
        case goUp:
            changeArea(top);
            break;
        case bump:
            isIkaTap = true;
            hide(ikaAnim);
            MovieClipStert(injuryAnim);
            break;
        default: // the cooler box's zone and the drop zones
            break;
        }
    }

    /// The ending's clips draw the squid themselves: its clips under the water are hidden first.
    void beginSeaMonster() { beginBadEnding(seaMonster, bad4Anim).fadesTo(bad4Anim_after).endsBeforeLast(1); }

    /// Goes to a view. The view is noted even when the move is refused.
    void changeArea(Area area)
    {
        if (areaNo == area)
            return;
        areaNo = area;
        if (isMoving)
            return;
        if (area == top) {
            setX(topX);
            if (esaFlg && !isEsaMoved_top) { // something bites: the catch comes up
                MovieClipStert(esaAnim_top);
                if (openingAnim_youki.visible()) {
                    hide(openingAnim_youki);
                    MovieClipStert(esaAnim_top_youki);
                }
                isMoving = true;
                setButtonShown(rightButton, false);
                hide(hukidashiBtn_top);
            } else {
                playSE("SE_BUTTON");
                setButtonShown(rightButton, true);
            }
        } else {
            playSE("SE_BUTTON");
            setButtonShown(rightButton, false);
            setX(underX);
            if (isEsaMoved_top && !isEsaMoved_ika) { // the catch has brought the squid
                isEsaMoved_ika = true;
                MovieClipStert(ikaAnim);
                show(hitArea_ika, hitArea_injury);
                hide(esaAnim_under);
            }
        }
    }

    void playStep() override
    {
        if (!isEsaMoved_under && MovieClipEndCheck(esaAnim_under)) {
            isEsaMoved_under = true;
            // the wig, settled back on its rock, stays as scenery; its zone is gone for good
            show(hitArea_btn_under, hukidashiBtn_under, katura);
            changeArea(top);
            hide(esaAnim_under);
        }
        if (!isEsaMoved_top && MovieClipEndCheck(esaAnim_top)) {
            isEsaMoved_top = true;
            isMoving = false;
            setButtonShown(rightButton, true);
            show(hukidashiBtn_top);
        }
        if (!isYoukiMoved && MovieClipEndCheck(youkiAnim)) {
            isYoukiMoved = true;
            show(hitArea_ice, coolerBox_open);
            setButtonShown(leftButton, true);
            isMoving = false;
        }
        if (isIkaTap && MovieClipEndCheck(injuryAnim)) {
            isIkaTap = false;
            hide(injuryAnim);
            MovieClipStert(ikaAnim);
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        switch (drop.item) {
        case bait:
            if (!drop.on(swipeArea_fishingHook) || isMoving)
                return false;
            hide(swipeArea_fishingHook, hitArea_katura, openingAnim, fishingHook, katura, boat,
                 hitArea_btn_under, hukidashiBtn_under);
            playSE("SE_NOTICE");
            esaFlg = true;
            MovieClipStert(esaAnim_under);
            return true;
        case ice:
            if (!drop.on(swipeArea_injury) || isMoving || !isEsaMoved_ika)
                return false;
            // The squid's own clips give way to the ending's, its bump-showing one too if it is running.
            hide(swipeArea_injury, ikaAnim, injuryAnim, hukidashiBtn_top, hukidashiBtn_under, esaAnim_top);
            beginClear(clearAnim_under);
            return true;
        default:
            return false;
        }
    }

    /// The clear and the wig cross from under the water to the surface, and the wig's and the squid's go on
    /// under the cover.
    void endingStep() override
    {
        if (animStat == STEP_CLEAR) {
            readLabels(clearAnim_top, clearAnim_after);
            surfaceAfter(clearAnim_under, clearAnim_top);
            coverFade(clearAnim_top, clearAnim_after);
            if (beforeLast(clearAnim_after))
                finishEnding();
            return;
        }
        if (badflg == wigOnTheHook) {
            readLabels(bad3Anim_top, bad3Anim_after);
            surfaceAfter(bad3Anim_under, bad3Anim_top);
            coverFade(bad3Anim_top, bad3Anim_after);
            if (fadeIs(FADE_MODE_RETURN))
                show(boat);
            if (beforeLast(bad3Anim_after, 35))
                finishEnding();
        }
        if (badflg == seaMonster) { // the squid takes him down
            if (fadeIs(FADE_MODE_RETURN))
                setX(underX);
            if (fadeIs(FADE_MODE_ANIMSTART))
                playSE("SE_UNDERWATER");
        }
    }

    /// The play scene's move buttons, which the stage table gives it.
    static void setButtonShown(Clip* button, bool visible)
    {
        if (button)
            button->setVisible(visible);
    }

    /// Starts the surface half of a chain as the half under the water ends.
    void surfaceAfter(const Clip& under, Clip& top)
    {
        if (beforeLast(under)) {
            setX(topX);
            MovieClipStert(top);
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_BIG)

} // namespace sorabi
