/*
 * Takes a pop-up through opening, opened, closing and closed, with optional fades. _open and
 * _close start a motion, and each call of play_loop moves it one step on, until call_opened or
 * call_closed settles the final state. Both ways of ending, call_closed and frameEnd, hide the
 * clip, report it gone and then run the closing callback.
 */
#include "kit/PopUp.h"

#include "base/AppState.h"
#include "kit/McUtil.h"
#include "sound/SoundMaster.h"

namespace sorabi {
namespace {

constexpr double closedX = 5000;
constexpr double endedX = 2000;

} // namespace

PopUp::PopUp(Library& library, const AppState& app, SoundMaster& sounds, std::string_view symbol,
             const PopUpStyle& style)
    : Clip(library, symbol), app_(app), sounds_(sounds), style_(style)
{
    setName(std::string{symbol});
    setX(closedX);
    hide();
}

void PopUp::_open()
{
    stat = STAT_OPENING;
    fadeCnt_ = 0;
    // Allows EVENT_GONE once more, for this opening.
    goneReported_ = false;
    setPosition(style_.stdPos);
    // Without an opening fade the pop-up is fully visible at once, but still counts as opening
    // until openSec has passed.
    setAlpha(fadesOn(FADE_TYPE_OPEN) ? 0 : 1);
    show();
    EVENT_OPENING();
}

void PopUp::_close()
{
    stat = STAT_CLOSING;
    setAlpha(1);
    EVENT_CLOSING();
}

void PopUp::play_loop()
{
    if (stat == STAT_OPENING) {
        if (const auto progress = stepFade(style_.openSec); !progress) {
            setPosition(style_.stdPos);
            call_opened();
        } else if (fadesOn(FADE_TYPE_OPEN)) {
            setAlpha(*progress);
        }
    } else if (stat == STAT_CLOSING) {
        if (const auto progress = stepFade(style_.closeSec); !progress)
            call_closed();
        else if (fadesOn(FADE_TYPE_CLOSE))
            setAlpha(1 - *progress);
    }
}

void PopUp::_remove()
{
    childStop(*this);
}

void PopUp::frameEnd()
{
    stop();
    hide();
    setX(endedX);
    // The state is set before the reports, so a callback already finds the pop-up closed and may
    // open it again without being overruled here.
    stat = STAT_CLOSED;
    reportGone();
    reportClosed();
}

void PopUp::childStop(DisplayObject& clip)
{
    // Starts from the children, so the pop-up's own timeline is not stopped.
    for (const auto& child : clip.children())
        McUtil::stopAllMovieClips(*child);
}

void PopUp::call_opened()
{
    stat = STAT_OPENED;
    setAlpha(1);
    EVENT_OPENED();
    // The same flag decides about rePlaySEAll at closing, so it must keep its value while the
    // pop-up is open for the two calls to pair up.
    if (chudanSe)
        sounds_.chudanSEAll();
}

void PopUp::call_closed()
{
    stat = STAT_CLOSED;
    setX(closedX);
    setAlpha(1);
    hide();
    if (chudanSe)
        sounds_.rePlaySEAll();
    reportGone();
    reportClosed();
}

void PopUp::reportGone()
{
    // The flag is set before the event runs, so an event that ends the pop-up again cannot report
    // it twice.
    if (!std::exchange(goneReported_, true))
        EVENT_GONE();
}

std::optional<double> PopUp::stepFade(double seconds)
{
    const double steps = seconds * app_.fps;
    // Half a second at 30 fps makes 15 steps: the first 14 calls return 1/15 to 14/15 and the 15th
    // returns nothing, which means done. With 0 seconds the first call is already done, and
    // nothing is divided by 0.
    if (++fadeCnt_ < steps)
        return fadeCnt_ / steps;
    fadeCnt_ = 0;
    return std::nullopt;
}

bool PopUp::fadesOn(FadeType motion) const
{
    return style_.fadeType == FADE_TYPE_ALL || style_.fadeType == motion;
}

void PopUp::reportClosed()
{
    // Swallows a single report and clears itself, so the next closing calls back as usual.
    if (std::exchange(stickerShareGameSceneFlg, false))
        return;
    if (const auto onClosed = callBackFunction) // A copy, for it may set the next one.
        onClosed();
}

} // namespace sorabi
