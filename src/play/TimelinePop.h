#pragma once

#include "app/GamePopUp.h"

namespace sorabi {

/// A popup whose own timeline does the coming and going, from the labels "POP_OPEN" and "POP_CLOSE", and
/// which has a button that closes it.
class TimelinePop : public GamePopUp {
public:
    void _open() override;
    void _close() override;

protected:
    /// As long as its timeline takes, for a popup that is stepped once a frame.
    static constexpr double timelineSec = 0.43;

    struct CloseButton {
        std::string_view path;
        int code = 0;
        double pressScale = usualPressScale;
    };

    TimelinePop(Main& application, std::string_view symbol, double openSec, double closeSec,
                const CloseButton& closeButton);

private:
    Clip& closeBtn_;
};

} // namespace sorabi
