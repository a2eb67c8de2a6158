// A phantom thief in the museum at night. The hero keeps watch, half asleep, in the hall of paintings (x 0):
// the girl in a painting has lost her pearl earring, and once she has it back she sends him on to the jewel
// room (x -640), where the thief lurks behind the jewel case. There a koala in a painting is starving: feed
// it the bamboo leaves from the painting beside it, and it climbs out and holds on to the thief.
//
// The stage scrolls itself when the hero has gone through: the play scene has no move buttons for it. Once he
// is through, a retry starts in the jewel room.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_THIEF final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        thief = 1,
        vase,
        koala,
        leafPicture,
        sculpture,
        pearlEarring,
        pearlGirlAsDropZone,
        koalaAsDropZone
    };
    enum Item { pearlItem = 1, bambooLeaves };
    enum Bad { flooded = 1, gotAway, brokenVase };
    enum Checkpoint { throughTheHall = 1 };

    static constexpr double hallX = 0;
    static constexpr double jewelRoomX = -640;

    Clip& openingAnim = SetMovieClip("openingAnim");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& bad3Anim_thief = SetMovieClip("bad3Anim_thief");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& normal_pearlGirl = SetMovieClip("normal_pearlGirl", shown);
    Clip& normal_thief = SetMovieClip("normal_thief", shown);
    Clip& normal_koara = SetMovieClip("normal_koara", shown);
    Clip& pearl = SetMovieClip("pearl", shown);
    Clip& tubo = SetMovieClip("tubo", shown);
    Clip& jewelryCorner_front = SetMovieClip("jewelryCorner_front", shown);
    Clip& jewelryCorner_back = SetMovieClip("jewelryCorner_back", shown);
    // Frame 1 holds the leaves, frame 2 the empty picture.
    Clip& leafPainting = SetMovieClip("leafPainting", shown);
    Clip& koaraTap = SetMovieClip("koaraTap");
    Clip& pearlAnim = SetMovieClip("pearlAnim");
    Clip& darkMask = SetMovieClip("darkMask", shown);
    // The hero at the hall's door, where the stage rests until the opening starts him off.
    Clip& beforeTheOpening = SetMovieClip("beforeTheOpening", shown);
    Clip& hitArea_thief = SetMovieClipEvent("hitArea_thief", thief);
    Clip& hitArea_tubo = SetMovieClipEvent("hitArea_tubo", vase);
    Clip& hitArea_koara = SetMovieClipEvent("hitArea_koara", koala);
    Clip& hitArea_painting = SetMovieClipEvent("hitArea_painting", leafPicture);
    Clip& hitArea_tyoukoku = SetMovieClipEvent("hitArea_tyoukoku", sculpture);
    Clip& hitArea_pearl = SetMovieClipEvent("hitArea_pearl", pearlEarring);
    // Where the two items go. Their taps do nothing.
    Clip& swipeArea_pearlGirl = SetMovieClipEvent("swipeArea_pearlGirl", pearlGirlAsDropZone);
    Clip& swipeArea_koara = SetMovieClipEvent("swipeArea_koara", koalaAsDropZone);

    bool isMoving = false;     ///< The pearl's scene or the koala's answer is playing.
    bool isPearlMoved = false; ///< The pearl's scene has ended, with him in the jewel room.
    bool isKoaraMoved = false; ///< The koala's answer has been put away.

    /// Past the checkpoint he stands in the jewel room as the pearl's scene leaves him; before it, in the
    /// hall.
    void skipOpening() override
    {
        hide(beforeTheOpening);
        MovieClipStert(normal_koara, normal_thief, pearl, tubo, jewelryCorner_front, jewelryCorner_back);
        if (pro.GameStepFlg > 0) {
            startAtEnd(pearlAnim);
            setX(jewelRoomX);
            hide(openingAnim);
        } else {
            startAtEnd(openingAnim);
            MovieClipStert(normal_pearlGirl);
        }
    }

    void openingStep() override
    {
        if (openingDue(openingAnim))
            hide(beforeTheOpening);
        if (playOpening(openingAnim, normal_pearlGirl, normal_koara, normal_thief, pearl, tubo,
                        jewelryCorner_front, jewelryCorner_back))
            beginPlay();
    }

    void AtariCheck(int key) override
    {
        if (key == pearlEarring) { // lying on the floor, it can be picked up at any time
            hide(hitArea_pearl, pearl);
            getItem(pearlItem);
            return;
        }
        if (isMoving)
            return;
        switch (key) {
        case thief: // spotted, he takes the jewel and is gone
            hide(hitArea_thief, openingAnim, normal_thief, pearlAnim, jewelryCorner_front, jewelryCorner_back,
                 darkMask);
            beginBadEnding(gotAway, bad2Anim).endsBeforeLast(10);
            break;
        case vase: // it topples, and the crash scares the thief off
            hide(hitArea_tubo, pearlAnim, normal_thief, tubo, darkMask);
            beginBadEnding(brokenVase, bad3Anim).endsBeforeLast(45);
            MovieClipStert(bad3Anim_thief);
            break;
        case koala:
            isMoving = true;
            isKoaraMoved = false;
            hide(normal_koara);
            MovieClipStert(koaraTap);
            break;
        case leafPicture:
            if (x() != jewelRoomX)
                return;
            hide(hitArea_painting);
            leafPainting.gotoAndStop(2);
            getItem(bambooLeaves);
            break;
        case sculpture: // the fountain's statue floods the hall
            if (x() != hallX)
                return;
            hide(hitArea_tyoukoku, openingAnim);
            beginBadEnding(flooded, bad1Anim).endsBeforeLast(43);
            break;
        }
    }

    void beforeTap() override { readLabels(koaraTap, pearlAnim); }

    void playStep() override
    {
        if (!isPearlMoved) {
            if (pearlAnim.currentLabel() == "screenMoved") {
                playSE("SE_SASA");
                setX(jewelRoomX);
            }
            if (MovieClipEndCheck(pearlAnim)) {
                isPearlMoved = true;
                isMoving = false;
                pro.GameStepFlg = throughTheHall;
            }
        }
        if (!isKoaraMoved && MovieClipEndCheck(koaraTap)) {
            isKoaraMoved = true;
            isMoving = false;
            hide(koaraTap);
            MovieClipStert(normal_koara);
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        switch (drop.item) {
        case pearlItem: // she puts it on, and tells him where the thief has gone
            if (!drop.on(swipeArea_pearlGirl))
                return false;
            hide(swipeArea_pearlGirl, openingAnim, normal_pearlGirl, pearl);
            playSE("SE_PYUI");
            isMoving = true;
            MovieClipStert(pearlAnim);
            return true;
        case bambooLeaves:
            if (!drop.on(swipeArea_koara))
                return false;
            hide(swipeArea_koara, normal_thief, pearlAnim, jewelryCorner_back, darkMask);
            beginClear(clearAnim).endsBeforeLast(15);
            return true;
        default:
            return false;
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_THIEF)

} // namespace sorabi
