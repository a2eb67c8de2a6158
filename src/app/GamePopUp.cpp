/*
 * Ties a popup to the game's managers: its buttons leave a code in btnFlg, and its panel is hidden
 * while another popup is in front.
 */
#include "app/GamePopUp.h"

#include "app/Main.h"
#include "kit/ButtonManager.h"

namespace sorabi {

GamePopUp::GamePopUp(Main& application, std::string_view symbol, const PopUpStyle& style)
    : PopUp(application.library(), application, application.soundMaster(), symbol, style), main(application)
{
    if (const auto gone = frameOf("POP_GONE"))
        addFrameScript(*gone, [this] {
            // Reaching the labelled frame counts only during a closing; in another state the popup
            // is not reported gone.
            if (stat == STAT_CLOSING)
                reportGone();
        });
}

void GamePopUp::call_toHaimen()
{
    if (DisplayObject* panel = find("_in"))
        panel->hide();
}

void GamePopUp::toSaizenmen()
{
    if (DisplayObject* panel = find("_in"))
        panel->show();
}

Clip& GamePopUp::addButton(std::string_view path, int code, double pressScale)
{
    Clip& button = clip(path);
    main.buttonManager().addEventListenerDownUp(
        button, [this, code](const PointerEvent&) { btnFlg = code; }, pressScale);
    return button;
}

} // namespace sorabi
