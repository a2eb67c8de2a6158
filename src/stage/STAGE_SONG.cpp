// The singing test: the hero dozes in the music room beside a drum and a cymbal, and has no lyrics. By the
// piano his friend gropes about for his glasses, and has a spare copy. Find the glasses for the friend,
// take his lyrics to the hero, wake him with a drumstick on the drum, and only then call the teacher in.
//
// Everything of the hero's is on the first tile, the friend on the second; drops count on the tile shown.

#include "play/STAGE_BASE.h"

namespace sorabi {
namespace {

class STAGE_SONG final : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;

private:
    enum Tap {
        door = 1,
        stickOnTheShelf,
        glassesOnTheSill,
        offeredLyrics,
        mouseHole,
        friendTap,
        heroZone,
        friendZone,
        drumZone
    };
    enum Item { glassesItem = 1, lyricsItem, stickItem };
    enum Bad { skipped = 1, forgotTheWords, sangAsleep, mouseRun };
    enum Tile { heroTile = 1, friendTile };

    Clip& openingAnim = SetMovieClip("openingAnim");
    Clip& openingAnim_friend = SetMovieClip("openingAnim_friend");
    Clip& bad1Anim = SetMovieClip("bad1Anim");
    Clip& bad2Anim = SetMovieClip("bad2Anim");
    Clip& bad3Anim = SetMovieClip("bad3Anim");
    Clip& bad4Anim_normal = SetMovieClip("bad4Anim_normal");
    Clip& bad4Anim_note = SetMovieClip("bad4Anim_note");
    Clip& bad4Anim_stand = SetMovieClip("bad4Anim_stand");
    Clip& bad4Anim_song = SetMovieClip("bad4Anim_song");
    Clip& clearAnim = SetMovieClip("clearAnim");
    Clip& door_open = SetMovieClip("door_open");
    Clip& door_close = SetMovieClip("door_close", shown);
    Clip& drum = SetMovieClip("drum", shown);
    Clip& cymbal = SetMovieClip("cymbal", shown);
    Clip& smallArticle = SetMovieClip("smallArticle", shown);
    Clip& notes = SetMovieClip("notes", shown);
    Clip& mouse = SetMovieClip("mouse", shown);
    Clip& stick = SetMovieClip("stick", shown);
    Clip& mob = SetMovieClip("mob", shown);
    Clip& glasses = SetMovieClip("glasses", shown);
    Clip& glassesSwipe = SetMovieClip("glassesSwipe");
    Clip& fukidashi_friend = SetMovieClip("fukidashi_friend");
    Clip& glassesAnim = SetMovieClip("glassesAnim");
    Clip& stickAnim_normal = SetMovieClip("stickAnim_normal");
    Clip& stickAnim_note = SetMovieClip("stickAnim_note");
    Clip& noteAnim_normal = SetMovieClip("noteAnim_normal");
    Clip& noteAnim_sleep = SetMovieClip("noteAnim_sleep");
    Clip& hitArea_door = SetMovieClipEvent("hitArea_door", door);
    Clip& hitArea_stick = SetMovieClipEvent("hitArea_stick", stickOnTheShelf);
    Clip& hitArea_glasses = SetMovieClipEvent("hitArea_glasses", glassesOnTheSill);
    Clip& hitArea_notes = SetMovieClipEvent("hitArea_notes", offeredLyrics, hidden);
    Clip& hitArea_mouse = SetMovieClipEvent("hitArea_mouse", mouseHole);
    Clip& hitArea_friend = SetMovieClipEvent("hitArea_friend", friendTap);
    // Where the items go. Their taps do nothing.
    Clip& swipeArea_sleep = SetMovieClipEvent("swipeArea_sleep", heroZone);
    Clip& swipeArea_friend = SetMovieClipEvent("swipeArea_friend", friendZone);
    Clip& swipeArea_drum = SetMovieClipEvent("swipeArea_drum", drumZone);
    /// The hero as the opening finds him, while the title call is up.
    Clip& waiting = clip("waiting");
    /// The friend, glasses on, once he has handed his lyrics over: a picture of the layout, never paused.
    Clip& friend_thanks = clip("friend_thanks");

    bool isFriendMoved = false;  ///< He has his glasses, and offers the lyrics.
    bool isStickMoved = false;   ///< The drum has been played.
    bool isNoteMoved = false;    ///< The hero has the lyrics.
    bool isFriendTap = false;    ///< The friend's bubble is up.
    bool isGlassesSwipe = false; ///< The hero tries the glasses on; they come back when he is done.
    bool isMoving = false;

    void _start() override { playBGM("BGM_MAIN"); }

    /// A retry plays the opening again from its first frame, without the title call.
    void skipOpening() override { startTheDay(); }

    void openingStep() override
    {
        if (!openingDue(openingAnim))
            return;
        startTheDay();
        offerMove(Side::right);
        beginPlay();
    }

    void startTheDay()
    {
        hide(waiting);
        MovieClipStert(openingAnim, openingAnim_friend, mouse, mob);
        isMoveButtonVisible = true;
    }

    void AtariCheck(int key) override
    {
        if (isMoving)
            return;
        switch (key) {
        case door:
            callTheTeacher();
            break;
        case stickOnTheShelf:
            hide(hitArea_stick, stick);
            getItem(stickItem);
            break;
        case glassesOnTheSill:
            hide(hitArea_glasses, glasses);
            getItem(glassesItem);
            break;
        case offeredLyrics:
            hide(hitArea_notes, glassesAnim);
            show(friend_thanks);
            getItem(lyricsItem);
            break;
        case mouseHole:
            poke();
            break;
        case friendTap:
            isMoving = isFriendTap = true;
            leftButton->hide();
            playSE("SE_PYUI");
            MovieClipStert(fukidashi_friend);
            break;
        }
    }

    void callTheTeacher()
    {
        hide(hitArea_door, openingAnim, door_close);
        playSE("SE_DOOR_OPEN");
        if (isStickMoved && isNoteMoved) {
            hide(stickAnim_note, noteAnim_normal, cymbal, drum, mouse);
            beginClear(clearAnim).endsBeforeLast(30);
        } else if (isStickMoved) { // awake, and not a word of the song in his head
            hide(drum, mouse, stickAnim_normal);
            beginBadEnding(forgotTheWords, bad2Anim).endsBeforeLast(20);
        } else if (isNoteMoved) { // the lyrics in his lap, and he sings them in his sleep
            hide(cymbal, drum, mouse);
            beginBadEnding(sangAsleep, bad3Anim).endsBeforeLast(15);
            hide(noteAnim_sleep);
        } else {
            playSE("SE_SLEEP");
            beginBadEnding(skipped, bad1Anim).endsBeforeLast(25);
        }
    }

    /// The mouse bolts, and the hero with it, however far he has got.
    void poke()
    {
        hide(openingAnim, stickAnim_normal, stickAnim_note, noteAnim_normal, noteAnim_sleep, mouse);
        if (isStickMoved)
            show(cymbal, drum);
        beginBadEnding(mouseRun, mouseRunFor()).endsBeforeLast(30);
    }

    Clip& mouseRunFor()
    {
        if (isStickMoved)
            return isNoteMoved ? bad4Anim_song : bad4Anim_stand;
        return isNoteMoved ? bad4Anim_note : bad4Anim_normal;
    }

    void playStep() override
    {
        if (!isFriendMoved && MovieClipEndCheck(glassesAnim)) {
            isFriendMoved = true;
            show(hitArea_notes);
            leftButton->show();
            isMoving = false;
        }
        if (!isStickMoved && (MovieClipEndCheck(stickAnim_normal) || MovieClipEndCheck(stickAnim_note))) {
            isStickMoved = true;
            rightButton->show();
            isMoving = false;
        }
        if (!isNoteMoved && MovieClipEndCheck(noteAnim_normal)) {
            isNoteMoved = true;
            rightButton->show();
            isMoving = false;
        }
        if (isFriendTap && MovieClipEndCheck(fukidashi_friend)) {
            isFriendTap = isMoving = false;
            leftButton->show();
        }
        if (isGlassesSwipe && MovieClipEndCheck(glassesSwipe)) {
            isGlassesSwipe = isMoving = false;
            hide(glassesSwipe);
            rightButton->show();
            getItem(glassesItem);
        }
    }

    bool dropCheck(const Drop& drop) override
    {
        if (isMoving)
            return false;
        switch (drop.item) {
        case glassesItem:
            if (drop.on(swipeArea_sleep))
                return tileNowNo == heroTile && tryGlassesOnTheHero();
            if (drop.on(swipeArea_friend))
                return tileNowNo == friendTile && giveTheFriendHisGlasses();
            return false;
        case lyricsItem:
            return drop.on(swipeArea_sleep) && tileNowNo == heroTile && giveTheLyrics();
        case stickItem:
            // Dropped anywhere near the drum or the friend's zone on the hero's tile, it lands on the drum.
            if (tileNowNo != heroTile || !(drop.on(swipeArea_drum) || drop.on(swipeArea_friend)))
                return false;
            playTheDrum();
            return true;
        default:
            return false;
        }
    }

    bool tryGlassesOnTheHero()
    {
        rightButton->hide();
        MovieClipStert(glassesSwipe);
        isMoving = isGlassesSwipe = true;
        return true;
    }

    bool giveTheFriendHisGlasses()
    {
        hide(swipeArea_friend, hitArea_friend, openingAnim_friend, smallArticle, notes);
        leftButton->hide();
        MovieClipStert(glassesAnim);
        isMoving = true;
        return true;
    }

    bool giveTheLyrics()
    {
        hide(swipeArea_sleep, openingAnim);
        playSE("SE_NOTICE");
        if (isStickMoved) { // awake: he reads them through before they count
            hide(stickAnim_normal);
            show(cymbal, drum);
            MovieClipStert(noteAnim_normal);
            isMoving = true;
            rightButton->hide();
        } else {
            isNoteMoved = true;
            MovieClipStert(noteAnim_sleep);
        }
        return true;
    }

    void playTheDrum()
    {
        hide(swipeArea_drum, openingAnim, cymbal, drum);
        playSE("SE_SLEEP");
        isMoving = true;
        rightButton->hide();
        if (isNoteMoved) {
            hide(noteAnim_sleep);
            MovieClipStert(stickAnim_note);
        } else {
            MovieClipStert(stickAnim_normal);
        }
    }

    /// The clear switches the music: his song, and back to the usual tune once he has sung it.
    void endingStep() override
    {
        if (animStat != STEP_CLEAR)
            return;
        const std::string_view label = clearAnim.currentLabel();
        if (label == "SONG_START")
            playBGM("BGM_SONG");
        else if (label == "SONG_FINISH")
            playBGM("BGM_MAIN");
    }
};

} // namespace

SORABI_STAGE(STAGE_SONG)

} // namespace sorabi
