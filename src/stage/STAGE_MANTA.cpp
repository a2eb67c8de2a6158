// The aquarium: the sleepwalking hero has dropped from the feeding walk into the big tank, and a manta has
// him in its mouth. In the hall below, his friend stands by a capsule-toy machine, a boy with a toy manta
// wishes he had a shark, and a sign on the tank says what mantas like. Turn the machine for a shark toy,
// swap it with the boy for his manta, and drop the manta into the tank, where it swells.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_MANTA final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        screen = 1, ///< While the sign's bubble is open, the whole screen closes it.
        sign,
        capsuleMachine,
        drainDevice,
        seaShell,
        boy,
        tankAsDropZone,
        boyAsDropZone,
    };
    enum Item { sharkToy = 1, mantaToy };
    enum Bad { sharkInTheTank = 1, drained, hermitCrab };

    Clip& openingAnim_top = SetMovieClip("openingAnim_top");
    Clip& openingAnim_under = SetMovieClip("openingAnim_under");
    Clip& openingAnim_under_girl = SetMovieClip("openingAnim_under_girl");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& clearAnim_after = SetMovieClip("clearAnim_after");
    Clip& normal_child = SetMovieClip("normal_child", shown);
    Clip& gacha = SetMovieClip("gacha", shown);
    Clip& gachaBtn = SetMovieClip("gachaBtn", shown);
    Clip& awa = SetMovieClip("awa", shown);
    Clip& shell = SetMovieClip("shell", shown);
    Clip& fukidashi_pop_open = SetMovieClip("fukidashi_pop_open");
    Clip& fukidashi_pop_close = SetMovieClip("fukidashi_pop_close");
    Clip& fukidashi_child = SetMovieClip("fukidashi_child");
    Clip& gachaAnim = SetMovieClip("gachaAnim");
    Clip& childAnim = SetMovieClip("childAnim");
    Clip& hitArea_screen = SetMovieClipEvent("hitArea_screen", screen, hidden);
    Clip& hitArea_pop = SetMovieClipEvent("hitArea_pop", sign);
    Clip& hitArea_gacha = SetMovieClipEvent("hitArea_gacha", capsuleMachine);
    Clip& hitArea_drainageDevice = SetMovieClipEvent("hitArea_drainageDevice", drainDevice);
    Clip& hitArea_shell = SetMovieClipEvent("hitArea_shell", seaShell);
    Clip& hitArea_child = SetMovieClipEvent("hitArea_child", boy);
    // Where the toys go. Their taps do nothing.
    Clip& swipeArea_aquarium = SetMovieClipEvent("swipeArea_aquarium", tankAsDropZone);
    Clip& swipeArea_child = SetMovieClipEvent("swipeArea_child", boyAsDropZone);

    bool isMoving = false;     ///< An action or the sign's bubble runs: no other tap or drop acts.
    bool isGachaMoved = false; ///< The machine has been turned and its clip has ended.
    bool isChildMoved = false; ///< The boy has swapped toys.
    bool isSharkGet = false;
    bool isMantaGet = false;
    bool isPopTap_open = false;  ///< The sign's bubble is opening.
    bool isPopTap_close = false; ///< The sign's bubble is closing.
    bool isChildTap = false;

    void _start() override { fadeMng.emplace(clip("fade")); }

    /// A retry begins in the hall; the walk above the tank is not seen again.
    void skipOpening() override
    {
        startAtEnd(openingAnim_under);
        startAtEnd(openingAnim_under_girl);
        MovieClipStert(awa, shell);
    }

    /// Above the tank he walks off the feeding walk into the manta's mouth; under the cover the view drops
    /// to the hall, where the manta swims up to the glass with him in it.
    void openingStep() override
    {
        if (openingDue(openingAnim_top))
            MovieClipStert(openingAnim_top);
        if (openingAnim_top.currentLabel() == "FEED_IN")
            fadeMng->fadeStart();
        if (fadeIs(FADE_MODE_RETURN)) {
            hide(openingAnim_top);
            show(openingAnim_under, openingAnim_under_girl);
        }
        if (fadeIs(FADE_MODE_ANIMSTART))
            MovieClipStert(openingAnim_under, openingAnim_under_girl, awa, shell);
        if (beforeLast(openingAnim_under))
            beginPlay();
    }

    void AtariCheck(int key) override
    {
        if (key == screen) {
            if (!isMoving)
                return;
            hide(hitArea_screen);
            playSE("SE_NOTICE");
            isPopTap_open = false;
            isPopTap_close = true;
            show(fukidashi_pop_close);
            hide(fukidashi_pop_open);
            MovieClipFirstStert(fukidashi_pop_close);
            return;
        }
        if (isMoving)
            return;
        switch (key) {
        case sign:
            playSE("SE_NOTICE");
            MovieClipFirstStert(fukidashi_pop_open);
            isMoving = isPopTap_open = true;
            break;
        case capsuleMachine:
            hide(hitArea_gacha, openingAnim_under_girl, gacha, gachaBtn);
            isMoving = true;
            MovieClipStert(gachaAnim);
            break;
        case drainDevice:
            hide(hitArea_drainageDevice, openingAnim_under, openingAnim_under_girl, childAnim);
            beginBadEnding(drained, bad2Anim).endsBeforeLast(18);
            break;
        case seaShell:
            hide(hitArea_shell, openingAnim_under, openingAnim_under_girl, childAnim, shell);
            beginBadEnding(hermitCrab, bad3Anim).endsBeforeLast(25);
            break;
        case boy:
            playSE("SE_PYUI");
            MovieClipStert(fukidashi_child);
            isMoving = isChildTap = true;
            break;
        }
    }

    void playStep() override
    {
        if (!isGachaMoved) {
            if (giveOnce(gachaAnim, isSharkGet, sharkToy))
                show(gacha, gachaBtn);
            if (MovieClipEndCheck(gachaAnim)) {
                isGachaMoved = true;
                isMoving = false;
                hide(gachaAnim);
                show(openingAnim_under_girl);
            }
        }
        if (!isChildMoved) {
            giveOnce(childAnim, isMantaGet, mantaToy);
            if (MovieClipEndCheck(childAnim)) // it stays, on its last picture
                isChildMoved = true, isMoving = false;
        }
        if (isPopTap_open && MovieClipEndCheck(fukidashi_pop_open)) {
            isPopTap_open = false;
            show(hitArea_screen); // the bubble stays open until the next tap
        }
        if (isPopTap_close && MovieClipEndCheck(fukidashi_pop_close))
            isPopTap_close = isMoving = false;
        if (isChildTap && MovieClipEndCheck(fukidashi_child))
            isChildTap = isMoving = false;
    }

    /// Gives the item on the clip's "ITEM_GET" frame, once, though the clip may stand there for several
    /// ticks (as under the item-get popup). True when it did.
    bool giveOnce(const Clip& action, bool& given, Item item)
    {
        if (action.currentLabel() != "ITEM_GET" || std::exchange(given, true))
            return false;
        getItem(item);
        return true;
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        switch (drop.item) {
        case sharkToy:
            if (drop.on(swipeArea_aquarium)) {
                hide(swipeArea_aquarium, openingAnim_under, openingAnim_under_girl);
                beginBadEnding(sharkInTheTank, bad1Anim).endsBeforeLast(20);
                return true;
            }
            if (drop.on(swipeArea_child)) {
                hide(swipeArea_child, hitArea_child, normal_child, openingAnim_under_girl);
                MovieClipStert(childAnim);
                isMoving = true;
                return true;
            }
            return false;
        case mantaToy:
            if (!drop.on(swipeArea_aquarium))
                return false;
            hide(swipeArea_aquarium, openingAnim_under, openingAnim_under_girl, childAnim);
            playSE("SE_NOTICE");
            beginClear(clearAnim).fadesTo(clearAnim_after).endsBeforeLast(1);
            return true;
        }
        return false;
    }
};

} // namespace

SORABI_STAGE(STAGE_MANTA)

} // namespace sorabi
