// Which style, sir? The shaggy hero has dozed off in the salon chair, and the hairdresser will copy whatever
// he is shown. The student ID in the school bag has a photo of the usual cut.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

// Takes taps and drops and turns them into items, one exchange with the delinquent, or an ending.
// AtariCheck hands out items or lets the hero himself trigger an ending, while dropCheck sends an
// item either to orderStyle, which ends the stage, or to giveToDelinquent, which does not.
// Progress is held mostly in the clips: the frame of op_yanki tells who has the catalogue, and the
// visibility of op_biyouin tells whether input is accepted. playStep reopens input once the dyeing
// scene or the speech bubble has run out.
class STAGE_HAIR final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { hero = 1, wallPoster, delinquent, bag };
    enum Item { studentId = 1, catalogue, poster };
    // The values run parallel to the clips: 1 goes with bad1_chara, 2 with bad2_chara and 3 with
    // bad3_chara.
    enum Bad { blond = 1, pompadour, koalaCut };
    static constexpr int shaggySticker = 4;

    Clip& bad3_after = SetMovieClip("bad3_after");
    Clip& bad3_chara = SetMovieClip("bad3_chara");
    Clip& op_sleep = SetMovieClip("op_sleep", shown);
    Clip& op_yanki = SetMovieClip("op_yanki", shown);
    // Looked up from op_yanki, so it must stay declared below it: members are initialised in
    // declaration order.
    const int reading = labelledFrame(op_yanki, "reading");
    const int emptyHanded = labelledFrame(op_yanki, "empty_handed");
    Clip& op_biyouin = SetMovieClip("op_biyouin", shown);
    Clip& bad1_chara = SetMovieClip("bad1_chara");
    Clip& poster_yanki = SetMovieClip("poster_yanki");
    Clip& clear_chara = SetMovieClip("clear_chara");
    Clip& normal_rand = SetMovieClip("normal_rand", shown);
    const int bagOpen = labelledFrame(normal_rand, "opened");
    const int bagEmptied = labelledFrame(normal_rand, "emptied");
    const int bagShutAgain = labelledFrame(normal_rand, "shut_again");
    Clip& normal_poster = SetMovieClip("normal_poster", shown);
    Clip& bad2_chara = SetMovieClip("bad2_chara");
    Clip& normal_mado = SetMovieClip("normal_mado", shown);
    Clip& fukidashi_kinpatu = SetMovieClip("fukidashi_kinpatu");
    Clip& atari_sleep = SetMovieClipEvent("atari_sleep", hero);
    Clip& atari_poster = SetMovieClipEvent("atari_poster", wallPoster);
    Clip& atari_yanki = SetMovieClipEvent("atari_yanki", delinquent);
    Clip& atari_rand = SetMovieClipEvent("atari_rand", bag);
    // Fetched without a tap number, so it serves dropCheck as a drop zone and has no case in
    // AtariCheck.
    Clip& atari_biyouin = clip("atari_biyouin");

    bool isFukidashiOpen = false;

    /// Nothing can be tapped or dropped while the hairdresser is away or the delinquent is talking.
    bool isMoving() const { return !op_biyouin.visible() || isFukidashiOpen; }

    void _start() override
    {
        MovieClipStert(op_biyouin, op_sleep, op_yanki);
        // Comes after the start so that he is held on this frame, which handOverCatalogue takes to
        // mean he still has the catalogue.
        op_yanki.gotoAndStop(reading);
        fadeMng.emplace(clip("fade"));
    }

    void skipOpening() override { normal_rand.gotoAndStop(bagOpen); }

    void openingStep() override
    {
        if (!titleCallEnd)
            return;
        playSE("SE_SLEEP");
        normal_rand.gotoAndStop(bagOpen);
        beginPlay();
    }

    void AtariCheck(int key) override
    {
        if (isMoving())
            return;
        switch (key) {
        case hero: // he tosses his hood to the hairdresser, who takes it for the model
            beginHaircut("SE_BASA");
            beginBadEnding(koalaCut, bad3_chara).fadesTo(bad3_after).lasts(16s);
            break;
        case wallPoster:
            hide(atari_poster, normal_poster);
            getItem(poster);
            break;
        case delinquent:
            handOverCatalogue();
            wishForBlondHair();
            break;
        case bag:
            hide(atari_rand);
            normal_rand.gotoAndStop(bagEmptied);
            getItem(studentId);
            break;
        }
    }

    // The catalogue brings up the bubble here too, unless poster_yanki is visible: then he gave it
    // up in exchange for the poster and his wish is already granted.
    void callBackItemGet(int itemNo) override
    {
        if (itemNo == studentId)
            normal_rand.gotoAndStop(bagShutAgain);
        else if (itemNo == catalogue && !poster_yanki.visible())
            wishForBlondHair();
    }

    void playStep() override
    {
        if (beforeLast(poster_yanki))
            finishDyeing();
        if (MovieClipEndCheck(fukidashi_kinpatu))
            isFukidashiOpen = false;
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving())
            return false;
        // The hairdresser and the sleeping hero count as one target, tested before the delinquent,
        // so a drop touching both goes to the haircut.
        if (drop.on(atari_biyouin) || drop.on(atari_sleep)) {
            orderStyle(drop.item);
            return true;
        }
        return drop.on(atari_yanki) && giveToDelinquent(drop.item);
    }

    void orderStyle(int item)
    {
        switch (item) {
        case studentId:
            beginHaircut("SE_PAKA");
            beginClear(clear_chara).lasts(10s).then([this] { pro.setStickerStatGameScene(shaggySticker); });
            break;
        case catalogue:
            beginHaircut("SE_PERA");
            hide(normal_mado);
            beginBadEnding(pompadour, bad2_chara).lasts(13s);
            break;
        case poster:
            beginHaircut("SE_PERA");
            beginBadEnding(blond, bad1_chara).lasts(9s);
            break;
        }
    }

    void beginHaircut(std::string_view sound)
    {
        // With op_biyouin hidden, isMoving() stays true, which keeps further taps and drops out
        // while the ending runs.
        hide(op_sleep, op_biyouin);
        playSE(sound);
    }

    bool giveToDelinquent(int item)
    {
        if (item == catalogue && op_yanki.visible()) {
            // Giving the catalogue back resets him to the reading frame, so the next tap hands it
            // over again and the exchange can repeat.
            op_yanki.gotoAndStop(reading);
        } else if (item == poster) {
            // The last chance to get the catalogue from him, as finishDyeing removes his tap zone;
            // if he has already given it, this does nothing.
            handOverCatalogue();
            hide(op_yanki, op_biyouin);
            MovieClipStert(poster_yanki);
        } else {
            return false;
        }
        playSE("SE_PERA");
        return true;
    }

    void handOverCatalogue()
    {
        if (op_yanki.currentFrame() != reading)
            return;
        op_yanki.gotoAndStop(emptyHanded);
        getItem(catalogue);
    }

    void wishForBlondHair()
    {
        isFukidashiOpen = true;
        MovieClipFirstStert(fukidashi_kinpatu);
        playSE("SE_NOTICE");
    }

    /// The waiting hairdresser takes over from the one who has walked back, in the same pose.
    void finishDyeing()
    {
        show(op_biyouin);
        // Frame numbers carry over one to one: if anim_worried is on frame 12, op_biyouin plays on
        // from 12.
        op_biyouin.gotoAndPlay(poster_yanki.clip("anim_worried").currentFrame());
        // Otherwise a tap would still reach wishForBlondHair and open the bubble after his hair is
        // done.
        hide(atari_yanki);
        poster_yanki.gotoAndStop(poster_yanki.totalFrames());
    }
};

} // namespace

SORABI_STAGE(STAGE_HAIR)

} // namespace sorabi
