#pragma once

#include "play/Glide.h"
#include "runtime/Clip.h"

namespace sorabi {

class Main;

// The two places where the play screen names its stage.

/// The bar at the top: the stage's number and title, and a mark for each of its stickers.
class PlayHeader {
public:
    PlayHeader(Main& main, Clip& header, int stageNo);

    /// Starts to slide off the screen, as the result comes.
    void headerMoveSet();
    void headerMove();

private:
    Clip& headerMC;
    std::optional<Glide> motion_;
};

/// The banner that announces the stage before its opening.
class TitleCall {
public:
    /// A retry and the tutorial run it unseen.
    TitleCall(Main& main, Clip& clip, int stageNo);

    /// Keeps it playing. True on the frame on which the stage may begin.
    bool step();
    /// Holds it until the next step.
    void freeze();

private:
    bool isRunning() const { return titleCallMC.visible() && !titleCallMC.onLastFrame(); }

    Clip& titleCallMC;
};

} // namespace sorabi
