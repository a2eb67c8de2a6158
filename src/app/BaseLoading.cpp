#include "app/BaseLoading.h"

#include "runtime/Runtime.h"

namespace sorabi {

BaseLoading::BaseLoading(Runtime& runtime, std::string_view symbol)
    : Clip(runtime.library(), symbol), runtime_(runtime)
{
}

void BaseLoading::startFadeOut()
{
    if (!fadeWatch_.active())
        fadeWatch_ = runtime_.onFrame([this] { fadeCheckLoop(); });
    gotoAndStop(1); // So that a second start within one frame reads the mode again.
    gotoAndPlay(closingFrame);
}

void BaseLoading::startFadeIn(std::function<void()> onFinished)
{
    fadeInFinishedCallback_ = std::move(onFinished);
    gotoAndPlay(heldFrame);
}

void BaseLoading::setMode(int mode)
{
    if (innerMc_)
        innerMc_->gotoAndStop(mode);
}

void BaseLoading::fadeCheckLoop()
{
    if (!isFinishedFadeIn())
        return;
    fadeWatch_.cancel();
    if (const auto onFinished = std::exchange(fadeInFinishedCallback_, nullptr))
        onFinished();
}

} // namespace sorabi
