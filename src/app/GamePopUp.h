#pragma once

#include "kit/PopUp.h"

namespace sorabi {

class Main;

/// A popup of the game's screens, which reaches the managers through `main`.
class GamePopUp : public PopUp {
protected:
    static constexpr double usualPressScale = 0.9;

    /// As in `GamePopUp(main, "LinePop", {.openSec = 0.43, .closeSec = 0.43, .fadeType = FADE_TYPE_CANCEL})`.
    GamePopUp(Main& application, std::string_view symbol, const PopUpStyle& style = {});

    /// Makes the part at that path a button that stores `code` in `btnFlg`.
    Clip& addButton(std::string_view path, int code, double pressScale = usualPressScale);

    Main& main;
};

} // namespace sorabi
