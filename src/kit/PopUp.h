#pragma once

#include "runtime/Clip.h"

#include <functional>

namespace sorabi {

struct AppState;
class SoundMaster;

enum class FadeType { FADE_TYPE_ALL, FADE_TYPE_OPEN, FADE_TYPE_CLOSE, FADE_TYPE_CANCEL };

/// How a popup comes and goes. The lengths are counted in calls of its `play_loop`, `fps` to the second.
struct PopUpStyle {
    double openSec = 1;
    double closeSec = 1;
    FadeType fadeType = FadeType::FADE_TYPE_ALL;
    Point stdPos = {};
};

/// The base of every popup: closed, opening, opened, closing. Its owner steps it, usually through a
/// `PopUpManager`. The game's screens derive theirs from `GamePopUp`, which adds `Main`.
class PopUp : public Clip {
public:
    enum class Stat { STAT_CLOSED, STAT_OPENING, STAT_OPENED, STAT_CLOSING };
    using enum Stat;
    using enum FadeType;

    /// Closed, hidden and parked off screen. The symbol is also the popup's instance name.
    PopUp(Library& library, const AppState& app, SoundMaster& sounds, std::string_view symbol,
          const PopUpStyle& style = {});

    /// The manager calls this once, before it adds the popup to its container.
    virtual void _init() {}
    virtual void _open();
    virtual void _close();
    /// One step of the opening or the closing.
    virtual void play_loop();
    /// Stops every clip inside it. It is not opened or stepped afterwards.
    virtual void _remove();
    /// Ends the popup at once, for one whose own timeline does the closing.
    virtual void frameEnd();
    virtual void toSaizenmen() {}
    virtual void call_toHaimen() {}

    bool _isActive() const { return stat == STAT_OPENING || stat == STAT_OPENED; }
    /// Called whenever the popup has closed.
    void setCallBackFunction(std::function<void()> onClosed) { callBackFunction = std::move(onClosed); }
    void delateCallBackFunction() { callBackFunction = nullptr; }
    void setStdPosition(Point position) { style_.stdPos = position; }
    /// From now on, sound effects pause while the popup is open.
    void setSeChudan() { chudanSe = true; }
    /// Stops every clip inside the given one, but not that one.
    static void childStop(DisplayObject& clip);

    Stat stat = STAT_CLOSED;
    /// The next close skips the callback.
    bool stickerShareGameSceneFlg = false;

    Signal<> EVENT_OPENING;
    Signal<> EVENT_OPENED;
    Signal<> EVENT_CLOSING;
    /// Once after each opening, as soon as nothing of it can be seen any more: when it has closed, or
    /// earlier if its closing motion has already taken it off the screen.
    Signal<> EVENT_GONE;

protected:
    void call_opened();
    void call_closed();
    /// For a popup whose motion has left the screen before its closing is counted out.
    void reportGone();
    /// The pending button code, which it clears.
    int takeBtnFlg() { return std::exchange(btnFlg, 0); }

    /// Input handlers store a button's code here for `play_loop`; 0 is none.
    int btnFlg = 0;
    bool chudanSe = false;
    std::function<void()> callBackFunction;

private:
    /// How far along a motion of that length the next step is; none once it is over.
    std::optional<double> stepFade(double seconds);
    bool fadesOn(FadeType motion) const;
    void reportClosed();

    const AppState& app_;
    SoundMaster& sounds_;
    PopUpStyle style_;
    int fadeCnt_ = 0;
    bool goneReported_ = true;
};

} // namespace sorabi
