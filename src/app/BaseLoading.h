#pragma once

#include "runtime/Clip.h"

#include <functional>

namespace sorabi {

class Runtime;

/// The curtain's protocol, which is its frame numbers: 1 at rest, 2 to 9 closing, 10 covered, 11 held, and
/// from there opening up to 17.
class BaseLoading : public Clip {
public:
    bool isShown() const { return parent() != nullptr; }

    void startFadeOut();
    bool isFadingOut() const { return currentFrame() < coveredFrame; }
    bool isFinishedFadeOut() const { return currentFrame() == coveredFrame; }
    void keepFadeOut() { gotoAndStop(heldFrame); }

    /// `onFinished` replaces any earlier callback, and runs once, in the frame in which the opening ends.
    void startFadeIn(std::function<void()> onFinished = {});
    bool isFadingIn() const { return currentFrame() >= firstOpenFrame && currentFrame() < lastFrame; }
    bool isFinishedFadeIn() const { return currentFrame() == lastFrame; }

    // What the closed curtain shows. Set it before the closing starts.
    void changeToLoading() { setMode(loadingMode); }
    void changeToPreInter() { setMode(preInterMode); }
    void changeToShowInterNow() { changeToPreInter(); }

protected:
    static constexpr int closingFrame = 2;
    static constexpr int coveredFrame = 10;
    static constexpr int heldFrame = 11;
    static constexpr int firstOpenFrame = 13;
    static constexpr int lastFrame = 17;
    // Frames of the inner clip.
    static constexpr int loadingMode = 1;
    static constexpr int preInterMode = 2;

    BaseLoading(Runtime& runtime, std::string_view symbol);
    /// Names the clip whose frame is the mode.
    void setup(Clip& inner) { innerMc_ = inner; }

private:
    void setMode(int mode);
    void fadeCheckLoop();

    Runtime& runtime_;
    WeakRef<Clip> innerMc_;
    std::function<void()> fadeInFinishedCallback_;
    Subscription fadeWatch_;
};

} // namespace sorabi
