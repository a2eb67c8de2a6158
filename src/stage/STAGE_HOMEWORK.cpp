// Homework: it is the last day of the holidays and the hero is nodding off over his workbook. Coffee would
// wake him, but he can only drink it with milk and sugar. All three are in the kitchen, one view to the
// right.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_HOMEWORK final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        milkCarton = 1,
        shutTopDoor,
        shutLowerDoor,
        openTopDoor,
        openLowerDoor,
        coffeeMug,
        remote,
        seasonings,
        sugarPot,
        cicada,
    };
    enum Item { milkItem = 1, coffeeItem, sugarItem, mixedCoffee };
    static constexpr double livingRoomX = 0;
    static constexpr double kitchenX = -880;
    static constexpr std::string_view cicadaSong = "SE_SEMI_LOOP";
    /// The song repeats only so many times, and is started afresh after this long.
    static constexpr int cicadaSongSeconds = 700;

    /// A door of the fridge has a picture and a zone for each of its two states.
    struct Door {
        Clip& shut;
        Clip& shutZone;
        Clip& open;
        Clip& openZone;
    };

    Clip& openingAnim = SetMovieClip("openingAnim", shown);
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& bad4Anim = SetMovieClip("bad4Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& bad3Anim_after = SetMovieClip("bad3Anim_after");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& milk = SetMovieClip("milk");
    Clip& coffee = SetMovieClip("coffee", shown);
    Clip& tyoumi = SetMovieClip("tyoumi", shown);
    Clip& sugar = SetMovieClip("sugar", shown);
    Clip& rimocon_off = SetMovieClip("rimocon_off", shown);
    Clip& semi = SetMovieClip("semi", shown);
    Clip& tyoumiAnim = SetMovieClip("tyoumiAnim");
    /// The three ingredients poured together on the counter, before the bar swaps them for the mixed coffee.
    Clip& mixing = SetMovieClip("mixing");
    Clip& hitArea_milk = SetMovieClipEvent("hitArea_milk", milkCarton, hidden);
    Clip& hitArea_coffee = SetMovieClipEvent("hitArea_coffee", coffeeMug);
    Clip& hitArea_rimocon = SetMovieClipEvent("hitArea_rimocon", remote);
    Clip& hitArea_tyoumi = SetMovieClipEvent("hitArea_tyoumi", seasonings);
    Clip& hitArea_sugar = SetMovieClipEvent("hitArea_sugar", sugarPot, hidden);
    Clip& hitArea_semi = SetMovieClipEvent("hitArea_semi", cicada);
    Clip& swipeArea_sleep = clip("swipeArea_sleep");
    Door topDoor{
        .shut = SetMovieClip("reizouko_close_top", shown),
        .shutZone = SetMovieClipEvent("hitArea_reizouko_close_top", shutTopDoor),
        .open = SetMovieClip("reizouko_open_top"),
        .openZone = SetMovieClipEvent("hitArea_reizouko_open_top", openTopDoor, hidden),
    };
    Door lowerDoor{
        .shut = SetMovieClip("reizouko_close_under", shown),
        .shutZone = SetMovieClipEvent("hitArea_reizouko_close_under", shutLowerDoor),
        .open = SetMovieClip("reizouko_open_under"),
        .openZone = SetMovieClipEvent("hitArea_reizouko_open_under", openLowerDoor, hidden),
    };

    bool isLeft = false; ///< The living room is in view, so the cicada is heard.

    void _start() override { fadeMng.emplace(clip("fade")); }

    void skipOpening() override
    {
        startAtEnd(openingAnim);
        MovieClipStert(semi);
        offerMove(Side::right);
    }

    void openingStep() override
    {
        if (openingDue(openingAnim))
            hearCicada(true);
        if (playOpening(openingAnim, semi)) {
            beginPlay();
            offerMove(Side::right);
        }
    }

    void AtariCheck(int key) override
    {
        if (isMixing())
            return;
        switch (key) {
        case shutTopDoor:
            openDoor(topDoor);
            if (!getHaveItem(milkItem))
                show(milk, hitArea_milk);
            break;
        case openTopDoor:
            shutDoor(topDoor);
            hide(milk, hitArea_milk);
            break;
        case shutLowerDoor:
            openDoor(lowerDoor);
            break;
        case openLowerDoor:
            shutDoor(lowerDoor);
            break;
        case milkCarton:
            hide(hitArea_milk, milk);
            getItem(milkItem);
            break;
        case coffeeMug:
            hide(hitArea_coffee, coffee);
            getItem(coffeeItem);
            break;
        case seasonings:
            playSE("SE_TYOUMI");
            hide(hitArea_tyoumi, tyoumi);
            MovieClipStert(tyoumiAnim);
            break;
        case sugarPot:
            hide(hitArea_sugar, sugar);
            getItem(sugarItem);
            break;
        case remote: // he watches television instead, and faces the teacher with nothing done
            hide(hitArea_rimocon, openingAnim, rimocon_off);
            beginBadEnding(3, bad3Anim).fadesTo(bad3Anim_after).endsBeforeLast(25);
            break;
        case cicada: // it comes indoors, and brings its friends
            hide(hitArea_semi, openingAnim, semi);
            endAtHome(4, bad4Anim, 15);
            break;
        }
    }

    void openDoor(const Door& door)
    {
        playSE("SE_RENZI_OP");
        hide(door.shut, door.shutZone);
        show(door.open, door.openZone);
    }

    void shutDoor(const Door& door)
    {
        playSE("SE_RENZI_OP");
        hide(door.open, door.openZone);
        show(door.shut, door.shutZone);
    }

    void playStep() override
    {
        cicadaStep();
        if (beforeLast(tyoumiAnim))
            show(hitArea_sugar);
        if (MovieClipEndCheck(mixing) && !getHaveItem(mixedCoffee))
            combineItems(mixedCoffee, {milkItem, coffeeItem, sugarItem});
    }

    /// From the moment the last ingredient is in hand until the mixed coffee is.
    bool isMixing() const { return mixing.visible() && !getHaveItem(mixedCoffee); }

    void cicadaStep()
    {
        if (x() == livingRoomX) {
            countTick();
            if (dlysec == cicadaSongSeconds && dlyfrm == 1) {
                hearCicada(false);
                resetCount();
            }
            hearCicada(true);
        } else if (x() == kitchenX) {
            resetCount();
            hearCicada(false);
        }
    }

    void hearCicada(bool heard)
    {
        if (std::exchange(isLeft, heard) == heard)
            return;
        if (heard)
            playSE(cicadaSong);
        else
            stopSE(cicadaSong);
    }

    /// Once all three are in hand they are poured together before the player's eyes; the bar swaps them for
    /// the mixed coffee when that is done, and the mug on the counter goes when its popup closes.
    void callBackItemGet(int itemNo) override
    {
        if (itemNo == mixedCoffee)
            hide(mixing);
        else if (getHaveItem(milkItem) && getHaveItem(coffeeItem) && getHaveItem(sugarItem) &&
                 !getHaveItem(mixedCoffee) && !mixing.visible())
            MovieClipStert(mixing);
    }

    bool dropCheck(const Drop& drop) override
    {
        if (!drop.on(swipeArea_sleep) || isMixing())
            return false;
        switch (drop.item) {
        case milkItem: // he sleeps right through to the first day of term
            endAtHome(1, bad1Anim, 35);
            break;
        case coffeeItem: // too bitter: it ends up all over the homework
            endAtHome(2, bad2Anim, 15);
            break;
        case mixedCoffee:
            beginClear(clearAnim).fadesTo(clearAnim_after).endsBeforeLast(50);
            break;
        default:
            return false;
        }
        hide(swipeArea_sleep, openingAnim);
        return true;
    }

    /// The cicada sings on until such an ending is over.
    void endAtHome(int number, Clip& ending, int framesBeforeLast)
    {
        beginBadEnding(number, ending).endsBeforeLast(framesBeforeLast).then([this] { hearCicada(false); });
    }

    /// The other endings leave the cicada behind, and go to school as the bell rings.
    void endingStep() override
    {
        if (beforeLast(clearAnim) || beforeLast(bad3Anim))
            hearCicada(false);
        if (coverFirstRisen())
            playSE("SE_CHIME_SMALL");
    }
};

} // namespace

SORABI_STAGE(STAGE_HOMEWORK)

} // namespace sorabi
