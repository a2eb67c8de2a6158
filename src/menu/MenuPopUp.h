#pragma once

#include "app/GamePopUp.h"

namespace sorabi {

/// How long a popup's opening and closing last, and the labels from which its timeline plays them.
struct PopUpMotion {
    static constexpr double briskSeconds = 0.43;

    double seconds = 1;
    std::string_view openLabel = "POP_OPEN";
    std::string_view closeLabel = "POP_CLOSE";
};

/// A popup that comes and goes by its own timeline, with its contents in `_in`. A button pressed while it
/// opens is acted on once it is open; while it closes, taps reach neither its buttons nor what lies beneath.
class MenuPopUp : public GamePopUp {
public:
    void _open() override;
    void _close() override;
    void play_loop() override;

protected:
    MenuPopUp(Main& application, std::string_view symbol, const PopUpMotion& motion = {});

    virtual void onButton(int code) = 0;

private:
    PopUpMotion motion_;
};

} // namespace sorabi
