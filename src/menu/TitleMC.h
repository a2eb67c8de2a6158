#pragma once

#include "kit/PopUpManager.h"

namespace sorabi {

class Main;

/// The title: its buttons, the robot's little act, and the fade into the first stage on a first run.
class TitleMC : public Clip {
public:
    explicit TitleMC(Main& application);

    /// One frame.
    void _loop();
    /// The look of a first run. It does nothing once the tutorial is finished.
    void titleTutorialSet();

    // For a title shown over a stage: tutorialSet(), tutorialAlpha() on each frame of the fade-in, and
    // tutorialEnd(). After that, _loop() brings the start button in.
    void tutorialSet();
    /// One step of the fade-in, or of the fade-out.
    void tutorialAlpha(bool fadeOut = false);
    void tutorialEnd();

private:
    enum class Step {
        STEP_END,
        STEP_TAIKI,      ///< Waits for input.
        STEP_KESI_DELAY, ///< A first run fades the title out,
        STEP_DELAY,      ///< and lingers on the sleeper.
        STEP_TUTO_DELAY, ///< Over a stage: a pause,
        STEP_FIRST_ANIM, ///< the robot's act,
        STEP_SH_DELAY,   ///< and the start button fading in.
    };
    enum class Request { none, start, privacy, invitation, robot };

    void addButton(std::string_view path, Request request, double pressScale);
    void waitForInput(Request request);
    void start();
    void playRobot();
    void fadeStartButtonIn();

    Main& main;
    PopUpManager popups_{*this};
    Step animStat = Step::STEP_TAIKI;
    Request btnFlg = Request::none;
    /// Frames without input; none once the robot has had its turn.
    std::optional<int> idleFrames_ = 0;
    int delayCnt = 0;
    bool tutoFlg = false; ///< Shown over a stage.
};

} // namespace sorabi
