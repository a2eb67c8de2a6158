#pragma once

#include "kit/PopUp.h"

namespace sorabi {

class Main;

/// A popup of the game's screens, which reaches the managers through `main`.
class GamePopUp : public PopUp {
public:
    /// While another popup is in front, its panel `_in` is out of sight, and only its shade stays, so that
    /// the two panels never show through each other. A popup without a panel, as the result, stays as it is.
    /// A timeline's label "POP_GONE" marks the frame of its closing from which nothing of it is seen.
    void call_toHaimen() override;
    void toSaizenmen() override;

protected:
    static constexpr double usualPressScale = 0.9;

    /// As in `GamePopUp(main, "LinePop", {.openSec = 0.43, .closeSec = 0.43, .fadeType = FADE_TYPE_CANCEL})`.
    GamePopUp(Main& application, std::string_view symbol, const PopUpStyle& style = {});

    /// Makes the part at that path a button that stores `code` in `btnFlg`.
    Clip& addButton(std::string_view path, int code, double pressScale = usualPressScale);

    Main& main;
};

} // namespace sorabi
