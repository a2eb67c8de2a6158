// The lost bird: it has strayed into the classroom and will not settle. Dress the sleeping hero as a tree for
// it to perch on, then give it the bread from the school bag.

#include "app/Main.h"
#include "play/STAGE_BASE.h"
#include "runtime/Library.h"

namespace sorabi {
namespace {

// Runs the stage as clips that replace one another, with op_chara as the resting picture of both
// boys and the bird. Taps yield two items, and dropping these moves the stage on or starts an
// ending. A clip that needs the bird first replaces only the boys; takeBirdOver, polled from
// playStep or endingStep, later hides op_chara and lets that clip run on. Progress has no flags of
// its own: it is read from huku_chara, whose visibility means dressed and whose end means the bird
// has perched.
class STAGE_BIRD final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { bag = 1, locker, costumeOnFloor, net, classmate, hero, littleBird };
    enum Item { costume = 1, bread };
    enum BadEnding { netSwung = 1, birdStartled, breadEaten };

    Clip& op_mado = SetMovieClip("op_mado", shown);
    Clip& afterClear = SetMovieClip("afterClear");
    Clip& op_chara = SetMovieClip("op_chara", shown);
    Clip& normal_rand = SetMovieClip("normal_rand", shown);
    // The frames are looked up in normal_rand as the members initialise, so these must stay
    // declared below it.
    const int bagShut = labelledFrame(normal_rand, "shut");
    const int bagOpened = labelledFrame(normal_rand, "opened");
    const int bagEmptied = labelledFrame(normal_rand, "emptied");
    const int bagLeftOpen = labelledFrame(normal_rand, "left_open");
    Clip& clear_chara = SetMovieClip("clear_chara");
    Clip& bad2_chara = SetMovieClip("bad2_chara");
    Clip& bad3_charaA = SetMovieClip("bad3_charaA");
    Clip& bad3_charaB = SetMovieClip("bad3_charaB");
    Clip& huku_chara = SetMovieClip("huku_chara");
    Clip& bad1_musitori = SetMovieClip("bad1_musitori");
    Clip& normal_locker = SetMovieClip("normal_locker", shown);
    Clip& huku = SetMovieClip("huku", shown);
    Clip& musitori = SetMovieClip("musitori");
    Clip& atari_rand = SetMovieClipEvent("atari_rand", bag);
    Clip& atari_locker = SetMovieClipEvent("atari_locker", locker);
    Clip& atari_huku = SetMovieClipEvent("atari_huku", costumeOnFloor);
    Clip& atari_ami = SetMovieClipEvent("atari_ami", net, hidden);
    Clip& atari_friend = SetMovieClipEvent("atari_friend", classmate);
    Clip& atari_sorabi = SetMovieClipEvent("atari_sorabi", hero);
    Clip& atari_bard = SetMovieClipEvent("atari_bard", littleBird);

    /// A clip that takes the two boys over from the opening at once, but the hovering bird only later: it
    /// waits on its hold frame until the bird's loop comes round to where its own bird starts.
    struct HandOver {
        Clip& clip;
        int holdFrame;
        // A frame of op_chara's "bird" child, not of the clip.
        int birdFrame;
    };
    const HandOver dressing{.clip = huku_chara, .holdFrame = 36, .birdFrame = 2};
    const HandOver netting{.clip = bad1_musitori, .holdFrame = 54, .birdFrame = 6};
    const HandOver feedingHero{.clip = bad3_charaA, .holdFrame = 50, .birdFrame = 2};
    const HandOver feedingFriend{.clip = bad3_charaB, .holdFrame = 52, .birdFrame = 2};

    /// The white cover between the classroom and the yard says where the boys are taking the bird.
    void _start() override
    {
        DisplayObject& cover = whiteFade();
        cover.addChild(main.library().create("bird.cover_caption"));
        fadeMng.emplace(cover);
    }

    void skipOpening() override
    {
        hide(op_mado);
        // op_chara stays visible after the opening, since play still needs its bird and boys.
        restAtEnd(op_chara);
    }

    void openingStep() override
    {
        if (openingDue(op_mado))
            MovieClipStert(op_mado);
        if (MovieClipEndCheck(op_mado)) {
            hide(op_mado);
            MovieClipStert(op_chara);
        }
        if (MovieClipEndCheck(op_chara))
            beginPlay();
    }

    bool dressed() const { return huku_chara.visible(); }
    bool birdHasPerched() const { return MovieClipEndCheck(huku_chara); }
    void hideBoys() { hide(op_chara.child("chara1"), op_chara.child("chara2")); }

    // Both conditions must hold in the same step. For dressing, huku_chara waits on frame 36 until
    // the old bird is on frame 2; then op_chara goes and the clip resumes at 37. Resuming on the
    // hold frame itself would let the test match again.
    void takeBirdOver(const HandOver& next)
    {
        if (!showsFrame(next.clip, next.holdFrame) || op_chara.clip("bird").currentFrame() != next.birdFrame)
            return;
        hide(op_chara);
        next.clip.gotoAndPlay(next.holdFrame + 1);
    }

    void AtariCheck(int key) override
    {
        switch (key) {
        case bag:
            searchBag();
            break;
        case locker:
            nextFrame(normal_locker);
            hide(atari_locker);
            show(atari_ami, musitori);
            playSE("SE_LOCKER");
            break;
        case costumeOnFloor:
            hide(huku, atari_huku);
            getItem(costume);
            break;
        case net:
            // Dressing the hero hides this zone, but opening the locker afterwards shows it again,
            // so the check is still needed to keep the net out of play.
            if (!dressed()) {
                hide(musitori);
                hideBoys();
                beginBadEnding(netSwung, bad1_musitori);
            }
            break;
        case hero:
        case littleBird:
            // Until huku_chara has ended, taps on the hero or the bird do nothing.
            if (birdHasPerched()) {
                hide(huku_chara);
                beginBadEnding(birdStartled, bad2_chara).lasts(6s);
            }
            break;
        }
    }

    // Takes two taps: the first opens the bag, the second yields the bread and removes the zone,
    // so the bread comes only once.
    void searchBag()
    {
        if (normal_rand.currentFrame() == bagShut) {
            normal_rand.gotoAndStop(bagOpened);
            playSE("SE_PAKA");
        } else {
            normal_rand.gotoAndStop(bagEmptied);
            hide(atari_rand);
            getItem(bread);
        }
    }

    void callBackItemGet(int item) override
    {
        if (item == bread)
            normal_rand.gotoAndStop(bagLeftOpen);
    }

    void playStep() override { takeBirdOver(dressing); }

    bool dropCheck(const Drop& drop) override
    {
        // Whatever is not the costume is handled as bread; a third item would need its own case.
        return drop.item == costume ? dressHero(drop) : giveBread(drop);
    }

    bool dressHero(const Drop& drop)
    {
        if (!drop.on(atari_sorabi))
            return false;
        hideBoys();
        hide(atari_ami);
        MovieClipStert(huku_chara);
        playSE("SE_NUNOSURE");
        return true;
    }

    bool giveBread(const Drop& drop)
    {
        const bool toABoy = drop.on(atari_sorabi) || drop.on(atari_friend);
        // Tested before dressed(), which is also true once the bird has perched and would refuse
        // the winning drop.
        if (birdHasPerched() && (toABoy || drop.on(atari_bard))) {
            hide(huku_chara);
            beginClear(clear_chara).fadesTo(afterClear).lasts(13s);
            return true;
        }
        // While the bird is still on its way to the dressed hero, bread is refused everywhere.
        // Undressed, it counts on a boy but not on the bird.
        if (dressed() || !toABoy)
            return false;
        hideBoys();
        // The hero wins if the drop touches both boys' zones.
        beginBadEnding(breadEaten, drop.on(atari_sorabi) ? bad3_charaA : bad3_charaB);
        return true;
    }

    /// The net's time runs from the swing, the bread's from the start of the wait for the bird.
    void endingStep() override
    {
        if (badflg == netSwung) {
            // Frame 54 still waits for the bird; from 55 on the four seconds count.
            if (bad1_musitori.currentFrame() <= netting.holdFrame)
                takeBirdOver(netting);
            else if (counted(4s))
                finishEnding();
        } else if (badflg == breadEaten) {
            const HandOver& feeding = bad3_charaA.visible() ? feedingHero : feedingFriend;
            takeBirdOver(feeding);
            // The hold frame counts too, so waiting for the bird uses up part of the six seconds.
            if (feeding.clip.currentFrame() >= feeding.holdFrame && counted(6s))
                finishEnding();
        }
    }
};

} // namespace

SORABI_STAGE(STAGE_BIRD)

} // namespace sorabi
