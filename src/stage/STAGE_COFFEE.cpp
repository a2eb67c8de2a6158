// Too much coffee: the hero lies wide awake. The sleep CD, the eye mask and the plush sheep each fill a step
// of his drowsiness gauge, in any order. Everything else in the room keeps him up.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

// Runs one room as a small state machine that its step methods advance by watching clips and fades
// reach given points. Taps either collect an aid or go straight to a bad ending, while an accepted
// drop plays the aid's clip and locks input until the gauge has moved on a step. The gauge's own
// frame is the only count of aids used, so their order doesn't matter. What has been used is read
// back from clip visibility, so each ending must look at the room before it hides anything. Two of
// the bad endings go on to a morning scene behind a white fade.
class STAGE_COFFEE final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap { cola = 1, door, shelvedCd, droppedMask, cdPlayer, game, quilt, seatedPlush };
    enum Item { cd = 1, mask, plush };
    // Masked variants are ten times the plain number, as in 1 and 10 or 4 and 40. The cold and
    // cola endings keep one number whether or not he wears the mask.
    enum Bad {
        allNighter = 1,
        rockMusic,
        cold,
        ghost,
        colaShower,
        allNighterMasked = 10,
        rockMusicMasked = 20,
        ghostMasked = 40,
    };
    // An accepted drop goes from acting to fillingGauge and back to no. Picking up the plush goes
    // from acting directly to no, as it earns no gauge step.
    enum class Busy { no, acting, fillingGauge };
    static constexpr double nightfallStep = 0.02;
    static constexpr double nightfallTop = 1.2;
    static constexpr int dawnLead = 24; ///< Frames before the end of the gaming at which the night fades.

    Clip& op1 = SetMovieClip("op1", shown);
    Clip& op_sorabi2 = SetMovieClip("op_sorabi2", shown);
    Clip& normal_CD = SetMovieClip("normal_CD", shown);
    Clip& normal_CDplayer = SetMovieClip("normal_CDplayer", shown);
    Clip& normal_desk = SetMovieClip("normal_desk", shown);
    Clip& normal_door = SetMovieClip("normal_door", shown);
    Clip& normal_huton = SetMovieClip("normal_huton", shown);
    Clip& normal_mask = SetMovieClip("normal_mask", shown);
    Clip& normal_nui = SetMovieClip("normal_nui", shown);
    Clip& audio_clear = SetMovieClip("audio_clear");
    Clip& mask_clear = SetMovieClip("mask_clear");
    Clip& nui_clear = SetMovieClip("nui_clear");
    Clip& clear_sorabi = SetMovieClip("clear_sorabi");
    Clip& clear_back = SetMovieClip("clear_back");
    Clip& bad1_sorabi = SetMovieClip("bad1_sorabi");
    Clip& bad1_sorabiB = SetMovieClip("bad1_sorabiB");
    Clip& bad1_after = SetMovieClip("bad1_after");
    Clip& bad2_sorabiA = SetMovieClip("bad2_sorabiA");
    Clip& bad2_sorabiB = SetMovieClip("bad2_sorabiB");
    Clip& bad3_sorabi = SetMovieClip("bad3_sorabi");
    Clip& bad3_after = SetMovieClip("bad3_after");
    Clip& bad4_sorabi = SetMovieClip("bad4_sorabi");
    Clip& bad4_sorabiB = SetMovieClip("bad4_sorabiB");
    Clip& bad5_sorabi = SetMovieClip("bad5_sorabi");
    Clip& bad5_sorabiB = SetMovieClip("bad5_sorabiB");
    Clip& gageZoom = clip("gageZoom");
    Clip& atari_sleep = clip("atari_sleep");
    Clip& atari_CD = SetMovieClipEvent("atari_CD", shelvedCd);
    Clip& atari_mask = SetMovieClipEvent("atari_mask", droppedMask);
    Clip& atari_CDplayer = SetMovieClipEvent("atari_CDplayer", cdPlayer);
    Clip& atari_nui = SetMovieClipEvent("atari_nui", seatedPlush);
    Clip& atari_juice = SetMovieClipEvent("atari_juice", cola);
    Clip& atari_door = SetMovieClipEvent("atari_door", door);
    Clip& atari_game = SetMovieClipEvent("atari_game", game);
    Clip& atari_huton = SetMovieClipEvent("atari_huton", quilt);

    Busy noHitFlg = Busy::no; ///< Taps and drops are refused while the room is busy.

    // The mask clip's visibility is the only record that the mask is on. Once nowSleep() has been
    // hidden this turns false, so an ending has to ask beforehand.
    bool masked() const { return mask_clear.visible(); }
    Clip& nowSleep() { return masked() ? mask_clear : op_sorabi2; }

    void _start() override
    {
        hide(gageZoom);
        McUtil::disableTap(gageZoom);
        fadeMng.emplace(clip("black"));
        fadeMng2.emplace(clip("white"));
        playBGM("BGM_MAIN");
    }

    void skipOpening() override
    {
        // Leaves the room as the played opening would: first scene gone, hero at rest on his last
        // frame, gauge showing.
        hide(op1);
        restAtEnd(op_sorabi2);
        show(gageZoom);
    }

    void openingStep() override
    {
        // The opening is a chain: the first scene ends and starts the black fade, the scene is
        // hidden at the fade's return, and the hero's own clip starts at the fade's end. Play
        // begins once that clip reaches its last frame.
        if (playOpening(op1))
            fadeMng->fadeStart(nightfallStep, nightfallTop);
        if (fadeIs(FADE_MODE_RETURN))
            hide(op1);
        if (fadeIs(FADE_MODE_END))
            MovieClipStert(op_sorabi2);
        if (op_sorabi2.onLastFrame()) {
            show(gageZoom);
            beginPlay();
        }
    }

    void AtariCheck(int key) override
    {
        if (noHitFlg != Busy::no)
            return;
        switch (key) {
        case shelvedCd:
            hide(atari_CD, normal_CD);
            getItem(cd);
            break;
        case droppedMask:
            hide(atari_mask, normal_mask);
            getItem(mask);
            break;
        case seatedPlush:
            hide(atari_nui);
            normal_nui.gotoAndPlay(2);
            // The plush isn't in hand yet; playStep() grants it and lifts the lock when this clip
            // has ended.
            noHitFlg = Busy::acting;
            break;
        case game:
            return playAllNight();
        case cdPlayer:
            return playRockMusic();
        case quilt:
            return kickQuiltOff();
        case door:
            return openDoor();
        case cola:
            return openCola();
        }
    }

    // The three aids.

    bool dropCheck(const Drop& drop) override
    {
        // The CD has to land on the player, the mask and plush on the hero. A refused drop leaves
        // the room unchanged.
        if (noHitFlg != Busy::no || !drop.on(drop.item == cd ? atari_CDplayer : atari_sleep))
            return false;
        switch (drop.item) {
        case cd:
            // With the CD in, the player's hit area goes, and the rock music ending with it.
            hide(atari_CDplayer);
            normal_CDplayer.gotoAndPlay(2);
            playSE("SE_KACHI");
            soothe(audio_clear);
            break;
        case mask:
            // No soothe() here: the mask clip itself replaces the sleeping hero, and nowSleep()
            // returns it from now on.
            hide(op_sorabi2);
            MovieClipStert(mask_clear);
            break;
        case plush:
            soothe(nui_clear);
            break;
        }
        noHitFlg = Busy::acting;
        return true;
    }

    void soothe(Clip& aid)
    {
        MovieClipStert(aid);
        // The hero's reaction plays inside whichever form is in bed, so it works with the mask on
        // or off.
        nowSleep().clip("sleeper").gotoAndPlay("soothed");
    }

    void playStep() override
    {
        // The acting test keeps this from firing for an aid unless a drop is in progress, and
        // moving to fillingGauge makes it happen once per drop.
        if (noHitFlg == Busy::acting &&
            (beforeLast(audio_clear) || beforeLast(mask_clear) || beforeLast(nui_clear))) {
            noHitFlg = Busy::fillingGauge;
            // Playing on from the next frame takes the gauge from its present resting place to its
            // next stop.
            gageZoom.gotoAndPlay(gageZoom.currentFrame() + 1);
            playSE("SE_HYOI_R");
        }
        // Input returns only when the gauge has come to rest. If that is its last frame, the step
        // just filled was the final one and the clear follows.
        if (noHitFlg == Busy::fillingGauge && !gageZoom.isPlaying()) {
            noHitFlg = Busy::no;
            playBGM("BGM_MAIN");
            if (gageZoom.onLastFrame())
                fallAsleep();
        }
        if (MovieClipEndCheck(normal_nui)) {
            hide(normal_nui);
            noHitFlg = Busy::no;
            getItem(plush);
        }
    }

    void fallAsleep()
    {
        hide(nowSleep(), audio_clear, gageZoom, nui_clear, normal_huton);
        MovieClipStert(clear_back);
        beginClear(clear_sorabi).lasts(9s);
    }

    // The bad endings. Each takes over from the hero in bed, as he is by then.

    Ending& keepAwake(Bad number, Clip& scene)
    {
        // After this masked() is false. Callers pick number and scene from it in the arguments,
        // which are evaluated before this body runs.
        hide(nowSleep());
        return beginBadEnding(number, scene);
    }

    /// For a scene that moves the plush itself.
    void handPlushTo(Clip& scene)
    {
        // The scene shows the plush only if it was already given to him. Copy first, then hide, or
        // the answer would always be no.
        scene.child("nui").setVisible(nui_clear.visible());
        hide(nui_clear);
    }

    void playAllNight()
    {
        hide(normal_desk);
        keepAwake(masked() ? allNighterMasked : allNighter, masked() ? bad1_sorabiB : bad1_sorabi).lasts(10s);
    }

    void playRockMusic()
    {
        // Chosen once up front, since both the plush hand-over and the ending need the same clip.
        Clip& scene = masked() ? bad2_sorabiB : bad2_sorabiA;
        playSE("SE_PAKA");
        hide(normal_huton, normal_CDplayer);
        handPlushTo(scene);
        keepAwake(masked() ? rockMusicMasked : rockMusic, scene).lasts(5s).then([this] {
            playBGM("BGM_MAIN");
        });
    }

    void kickQuiltOff()
    {
        hide(normal_huton);
        handPlushTo(bad3_sorabi);
        // One clip serves both cases here, so the mask is switched on inside it, and this must
        // come before keepAwake() hides the bed.
        bad3_sorabi.child("eyemask").setVisible(masked());
        keepAwake(cold, bad3_sorabi).lasts(10s);
    }

    void openDoor()
    {
        Clip& scene = masked() ? bad4_sorabiB : bad4_sorabi;
        playSE("SE_DOOR");
        hide(normal_door, normal_desk, normal_huton);
        handPlushTo(scene);
        keepAwake(masked() ? ghostMasked : ghost, scene).lasts(5s);
    }

    void openCola()
    {
        playSE("SE_PYUI");
        hide(normal_desk);
        keepAwake(colaShower, masked() ? bad5_sorabiB : bad5_sorabi).lasts(7s);
    }

    void endingStep() override
    {
        hide(gageZoom);
        if (badflg == allNighter || badflg == allNighterMasked)
            gameUntilDawn();
        else if (badflg == cold)
            shiverUntilDawn();
    }

    bool whiteIs(FadeMode mode) const { return fadeMng2->GetFadeMode() == mode; }

    void gameUntilDawn()
    {
        // Only one of the two clips was started, so testing both covers either form.
        if (beforeLast(bad1_sorabi, dawnLead) || beforeLast(bad1_sorabiB, dawnLead)) {
            fadeMng2->fadeStart();
            stopFadeBGM(2s);
        }
        // The swap to the morning scene waits for the fade's return, and the scene starts moving
        // only at a later fade stage.
        if (whiteIs(FADE_MODE_RETURN)) {
            hide(bad1_sorabi, bad1_sorabiB);
            show(bad1_after);
            // The ending number tells whether he wore the mask, as masked() no longer can: 10
            // shows it, 1 doesn't.
            bad1_after.child("eyemask").setVisible(badflg == allNighterMasked);
        }
        if (whiteIs(FADE_MODE_ANIMSTART)) {
            MovieClipStert(bad1_after);
            playBGM("BGM_MAIN");
        }
    }

    void shiverUntilDawn()
    {
        if (beforeLast(bad3_sorabi))
            fadeMng2->fadeStart();
        if (whiteIs(FADE_MODE_RETURN)) {
            // Shown but not yet started, so the room must already match while the white clears.
            show(bad3_after);
            copyRoomIntoMorning();
        }
        if (whiteIs(FADE_MODE_END)) {
            MovieClipStert(bad3_after);
            copyRoomIntoMorning(); // Starting the scene has set its CD player going too.
        }
    }

    void copyRoomIntoMorning()
    {
        bad3_after.child("normal_CD").setVisible(normal_CD.visible());
        // The player stays in place during the cold ending, so its frame still tells whether the
        // CD went in.
        bad3_after.clip("normal_CDplayer").gotoAndStop(normal_CDplayer.currentFrame());
        // Plush and mask are read from the shivering scene, because their own clips were hidden
        // when it began. A plush given earlier is thus visible there and carried over to the
        // morning.
        bad3_after.child("nui").setVisible(bad3_sorabi.child("nui").visible());
        bad3_after.child("eyemask").setVisible(bad3_sorabi.child("eyemask").visible());
    }
};

} // namespace

SORABI_STAGE(STAGE_COFFEE)

} // namespace sorabi
