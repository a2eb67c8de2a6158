/*
 * Ties a popup's opening and closing to labels on its own timeline, and hands button presses to
 * `onButton`, at most one per step.
 */
#include "menu/MenuPopUp.h"

namespace sorabi {

MenuPopUp::MenuPopUp(Main& application, std::string_view symbol, const PopUpMotion& motion)
    : GamePopUp(application, symbol,
                {.openSec = motion.seconds, .closeSec = motion.seconds, .fadeType = FADE_TYPE_CANCEL}),
      motion_(motion)
{
}

void MenuPopUp::_open()
{
    GamePopUp::_open();
    // A press left over from the last showing must not act on this one.
    btnFlg = 0;
    child("_in").setChildrenTakeTaps(true);
    gotoAndPlay(motion_.openLabel);
}

void MenuPopUp::_close()
{
    GamePopUp::_close();
    child("_in").setChildrenTakeTaps(false);
    gotoAndPlay(motion_.closeLabel);
}

void MenuPopUp::play_loop()
{
    GamePopUp::play_loop();
    // The code is cleared before `onButton` runs, so one press acts once.
    if (stat == STAT_OPENED && btnFlg != 0)
        onButton(takeBtnFlg());
}

} // namespace sorabi
