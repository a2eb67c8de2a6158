/*
 * Offers two buttons that both close the popup; the one for adding a friend first calls
 * `openLineFriend`.
 */
#include "menu/LinePop.h"

#include "app/Main.h"
#include "services/SysUtil.h"

namespace sorabi {

LinePop::LinePop(Main& application)
    : MenuPopUp(application, "LinePop",
                {.seconds = PopUpMotion::briskSeconds, .openLabel = "open", .closeLabel = "close"})
{
    addButton("_in._addBtn", addFriend);
    addButton("_in._closeBtn", close);
}

void LinePop::_open()
{
    MenuPopUp::_open();
    main.playSE("SE_BUTTON");
}

void LinePop::onButton(int code)
{
    if (code == addFriend)
        main.sysUtil().openLineFriend();
    _close();
}

} // namespace sorabi
