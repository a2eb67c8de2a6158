/*
 * Pairs the base popup's opening and closing with the symbol's own timeline: _open() lets the
 * close button take taps before "POP_OPEN" plays, and _close() stops them before "POP_CLOSE" does.
 */
#include "play/TimelinePop.h"

#include "kit/McUtil.h"

namespace sorabi {

TimelinePop::TimelinePop(Main& application, std::string_view symbol, double openSec, double closeSec,
                         const CloseButton& closeButton)
    : GamePopUp(application, symbol,
                {.openSec = openSec, .closeSec = closeSec, .fadeType = FADE_TYPE_CANCEL}),
      closeBtn_(addButton(closeButton.path, closeButton.code, closeButton.pressScale))
{
}

void TimelinePop::_open()
{
    GamePopUp::_open();
    McUtil::enableTap(closeBtn_);
    gotoAndPlay("POP_OPEN");
}

void TimelinePop::_close()
{
    GamePopUp::_close();
    McUtil::disableTap(closeBtn_);
    gotoAndPlay("POP_CLOSE");
}

} // namespace sorabi
