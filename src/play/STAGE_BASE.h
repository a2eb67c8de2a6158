#pragma once

#include "play/Ending.h"
#include "play/FadeMng.h"
#include "play/StageClips.h"
#include "progress/Pro.h"

#include <bitset>
#include <initializer_list>
#include <set>
#include <utility>

namespace sorabi {

class ItemMC;
class Main;

using namespace std::chrono_literals;

enum class Step {
    STEP_END,          ///< The end tag has been posted.
    STEP_TAIKI,        ///< The opening.
    STEP_START,        ///< Play: the only step that takes taps and drops.
    STEP_CLEAR,        ///< The clear ending runs.
    STEP_BAD,          ///< A bad ending runs.
    STEP_CLEAR_RESULT, ///< One tick, which posts the end tag.
    STEP_BAD_RESULT,
};

enum class Side { left, right };
enum class BarMove { raise, lower };
enum class StartButtonLook { usual, hidden, dimmed };

/// An item that the player has let go of.
struct Drop {
    int item = 0;
    Point screen;

    /// Whether it fell on the zone, shown or hidden.
    bool on(const DisplayObject& zone) const { return zone.hitTestPoint(screen); }
};

/// What all stages share; docs/adding-a-stage.md walks through it. A stage is its own layout clip. The play
/// scene ticks it while no popup is up, and after each tick carries out the requests left in its fields.
class STAGE_BASE : public Clip {
public:
    using enum Step;
    using enum FadeMode;
    static constexpr int CLEAR_END = 1;
    static constexpr int ITEM_NUM = 10;
    /// Stages count time in their own ticks, so that every wait stands still under a popup.
    static constexpr int ticksPerSecond = 24;

    STAGE_BASE(Main& application, std::string_view layout);
    ~STAGE_BASE() override;

    // Called by the play scene.

    /// Sets the stage up, and skips its opening on a retry.
    void start();
    void play_loop();
    /// Pauses the sound effects and the registered clips until the next tick.
    void mcAllStop();
    /// Whether the released item was used up.
    bool hitCheck(const ItemMC& item);
    void _remove();
    void resetBtnFlg() { buttonFlg = 0; }
    void setStartBtn(Clip& button) { startBtn = &button; }
    /// The stage calls this too. On: shown and tappable. Off: dimmed and not tappable.
    void startBtnEnabled(bool on);
    void setRightLeftBtn(Clip& right, Clip& left);
    void setUpDownBtn(Clip& up, Clip& down);
    void setHeaderFooter(Clip& header, Clip& footer);
    void setIsItemFull(bool full) { isItemFull = full; }
    void changeTileMoveFlg(bool sliding) { tileMoveFlg = sliding; }
    Step step() const { return animStat; }
    int ticks() const { return ticks_; }

    // News from the play scene, for the stages that care.

    /// The item-get popup has closed.
    virtual void callBackItemGet(int /*itemNo*/) {}
    /// Once after `start`, then as each slide begins. An override calls this one first.
    virtual void setTileNo(int tileNo) { tileNowNo = tileNo; }
    /// A slide has ended.
    virtual void moveEnd() {}
    /// The start button was pressed. True uses the button up.
    virtual bool goToStartGame() { return true; }
    virtual void moveitemPos(const ItemMC&) {}
    /// The screen was pressed, or an item picked up or dragged.
    virtual void tutorialTouch() {}
    virtual void cameraCallBackFunction() {}
    /// The end of a frame in which the stage was ticked.
    virtual void EndLoop() {}

    // Requests, which the play scene takes after each tick.
    std::optional<Side> moveTileCheckFlg;
    std::vector<int> GOSEI_ARR; ///< The item made, then the items used up for it.
    int getItemNo = 0;
    std::vector<int> getNoPopItemNoArr;
    std::optional<BarMove> footerCheckFlg;
    std::string endTag;

    // Wishes, which it only reads.
    int retryTileNo = 0;                                    ///< Read once, after `start`.
    StartButtonLook noStartBtnFlg = StartButtonLook::usual; ///< Read once, after `start`.
    bool isMoveButtonVisible =
        false; ///< While false, the start and every slide leave the move buttons hidden.
    bool cameraVis = true;

    /// Set by the play scene once the opening may begin.
    bool titleCallEnd = false;

    /// Whether `soundControl` takes the name for a sound of the sound table: "SE_X" or "BGM_X" registered,
    /// "STOP_SE_X" for a registered "SE_X", "SE_STOP" or "FADE_BGM".
    static bool knowsSound(std::string_view name);

protected:
    // What a stage writes. A tick runs its step's hooks in this order, then sounds what its clips have
    // entered (their `sound` lines), then runs `SE`.

    /// Set-up beyond what the members' declarations say.
    virtual void _start() {}
    /// After `_start` on a retry, with the step at STEP_START: puts on screen what the opening leaves there.
    virtual void skipOpening() = 0;
    /// Each tick of the opening, until it calls `beginPlay`.
    virtual void openingStep() = 0;
    /// Each tick of play, before the tap is acted on.
    virtual void beforeTap() {}
    /// A zone was tapped during play.
    virtual void AtariCheck(int key) = 0;
    /// Each tick of play, after the tap, also when the tap has just begun an ending.
    virtual void playStep() {}
    /// Each tick of an ending, before the `Ending` takes its own step.
    virtual void endingStep() {}
    /// Each tick of every step: for a sound that answers a rule rather than a frame of a clip.
    virtual void SE() {}
    /// An item was released during play. True uses it up; false sends it back to the bar.
    virtual bool dropCheck(const Drop&) { return false; }
    /// Acts on a label that `readLabels` passes. "SE_X" plays that effect and "STOP_SE_X" stops it; "SE_STOP"
    /// stops all effects; "BGM_X" plays that music and "FADE_BGM" fades it out. Anything else does nothing.
    /// The clips' `sound` lines take the base's way alone, so that each names a sound of the sound table.
    virtual void soundControl(std::string_view label);

    // The layout's parts. These return the part, so that one member declaration finds and registers it.

    enum Visibility { hidden, shown };
    /// An animated part: it is stopped, takes no taps, and pauses with the stage.
    Clip& SetMovieClip(std::string_view name, Visibility atStart = hidden);
    /// A tap zone, whose taps reach `AtariCheck` as `key` (above 0) while it is shown.
    Clip& SetMovieClipEvent(std::string_view name, int key, Visibility atStart = shown);
    /// The same for a zone that lies inside another clip.
    Clip& SetMovieClipEvent(Clip& zone, int key, Visibility atStart = shown);
    /// The same for a button, which shrinks under the finger and clicks.
    Clip& SetMovieClipBtnEvent(std::string_view name, int key, Visibility atStart = shown);

    using Clip::hide;
    using Clip::show;
    template <class... Parts>
    static void show(DisplayObject& part, Parts&... more)
    {
        (part.show(), ..., more.show());
    }
    template <class... Parts>
    static void hide(DisplayObject& part, Parts&... more)
    {
        (part.hide(), ..., more.hide());
    }
    /// True once each time the clip comes to its end, provided that it is asked on every tick.
    bool justEnded(const Clip& clip);

    // From the opening to the result.

    bool isRetry() const { return pro.getRetryFlg(); }
    /// The title call is over and the opening has yet to start.
    bool openingDue(const Clip& opening) const { return titleCallEnd && opening.currentFrame() == 1; }
    /// The usual opening: sounds its labels, starts it and its companions when it is due, and is true on its
    /// last frame but one.
    template <class... Clips>
    bool playOpening(Clip& opening, Clips&... companions)
    {
        readLabels(opening);
        if (openingDue(opening))
            MovieClipStert(opening, companions...);
        return beforeLast(opening);
    }
    void beginPlay() { changeAnimStat(STEP_START); }
    /// These start the clip, and sound its labels and its after-scene's from then on.
    Ending& beginClear(Clip& clip);
    Ending& beginBadEnding(int number, Clip& clip);
    /// These start nothing, for an ending that `endingStep` directs.
    Ending& beginClear();
    Ending& beginBadEnding(int number);
    /// Ends the running ending; the next tick posts its end tag.
    void finishEnding();
    void changeAnimStat(Step next) { oldAnimStat = std::exchange(animStat, next); }
    void gotoResult(std::string tag);

    /// Counts this tick in `dlyfrm` and `dlysec`. True when it completes a second.
    bool countTick();
    /// Counts this tick. True once that much has been counted.
    bool counted(std::chrono::seconds duration);
    void resetCount() { dlyfrm = dlysec = 0; }

    // Items.

    /// Gives an item with the item-get popup; only the last of one tick arrives.
    void getItem(int itemNo);
    void getNoPopItem(int itemNo);
    /// Swaps the ingredients in the bar for a new item, with the popup.
    void combineItems(int made, std::initializer_list<int> ingredients);
    /// Whether the item was ever given, used up or not.
    bool getHaveItem(int itemNo) const;

    // Sound.

    void playSE(std::string_view name);
    void stopSE(std::string_view name);
    void stopSEAll();
    void playBGM(std::string_view name);
    void stopBGM();
    void stopFadeBGM(std::chrono::milliseconds duration = 1s);
    /// Passes the label of each clip's current frame to `soundControl`.
    template <class... Clips>
    void readLabels(const Clips&... clips)
    {
        (soundControl(clips.currentLabel()), ...);
    }

    // Cover fades. A stage that has a cover calls `fadeMng.emplace(cover)` in `_start`.

    /// Adds a white cover as large as the layout, on top of it.
    DisplayObject& whiteFade();
    /// Whether `fadeMng` is in this mode.
    bool fadeIs(FadeMode mode) const { return fadeMng && fadeMng->GetFadeMode() == mode; }
    /// Called on every tick: raises the cover as `from` nears its end, swaps the two clips beneath it, and
    /// starts `to` as the cover falls.
    void coverFade(Clip& from, Clip& to, int framesBeforeLast = 1);
    /// True once in a play: when a rising cover first hides most of the scene.
    bool coverFirstRisen();

    // The play scene's tiles and buttons.

    void moveTileLeft() { moveTileCheckFlg = Side::left; }
    void moveTileRight() { moveTileCheckFlg = Side::right; }
    void retryTile(int tileNo) { retryTileNo = tileNo; }
    /// Lets the player move between tiles, and shows the button that leads away from this one.
    void offerMove(Side side);
    /// Leaves `isMoveButtonVisible` as it is.
    void hideMoveButtons();

    Main& main;
    Pro& pro;
    Step animStat = STEP_TAIKI;
    Step oldAnimStat = STEP_END;
    int badflg = 0; ///< The number of the bad ending that has begun.
    int endNo = 0;
    int dlyfrm = 0;
    int dlysec = 0;
    std::optional<FadeMng> fadeMng;
    std::optional<FadeMng> fadeMng2;
    int tileNowNo = 1;
    bool tileMoveFlg = false;
    bool isItemFull = false;
    int buttonFlg = 0;
    // Null during `_start` and `skipOpening`, and for good in a stage whose table row has no such button.
    Clip* startBtn = nullptr;
    Clip* rightButton = nullptr;
    Clip* leftButton = nullptr;
    Clip* upButton = nullptr;
    Clip* downButton = nullptr;
    Clip* headerMC = nullptr;
    Clip* footerMC = nullptr;

private:
    void runStep(int tapKey);
    void runEnding();
    Ending& beginEnding(Step step, Clip* clip);
    bool inEnding() const { return animStat == STEP_CLEAR || animStat == STEP_BAD; }
    bool playIsOver() const
    {
        return animStat == STEP_CLEAR_RESULT || animStat == STEP_BAD_RESULT || animStat == STEP_END;
    }
    void leavePlay();
    void pauseTree(DisplayObject& object);
    void mcMove();

    int hiteventKey = 0;
    std::bitset<ITEM_NUM + 1> ITEM_GET_ARR;
    std::vector<Clip*> ANIM_MC_ARR;
    std::vector<WeakRef<Clip>> MOVE_ANIM_MC_ARR;
    bool allStopFlg = false;
    Ending ending_;
    std::set<const Clip*> endsReported_;
    std::vector<std::string> frameSounds_; ///< Sounded by the clips since the last tick.
    bool leftPlay_ = false;
    bool coverHasRisen_ = false;
    int ticks_ = 0;
};

/// Makes a stage of one class.
using StageClass = std::shared_ptr<STAGE_BASE> (*)(Main&);

/// The last line of a stage's file. The build lists the files of src/stage/ and looks in each for this
/// factory.
#define SORABI_STAGE(Class)                                                                                  \
    std::shared_ptr<STAGE_BASE> make_##Class(Main& application)                                              \
    {                                                                                                        \
        return std::make_shared<Class>(application, #Class);                                                 \
    }

} // namespace sorabi
