/*
 * Keeps the curtain's inner animation in step with its movement: frame scripts start it when the
 * closing begins and halt it when the opening ends.
 */
#include "app/Loading.h"

namespace sorabi {
namespace {

constexpr std::string_view inner = "_in";
constexpr std::string_view loadingAnimation = "_in._in";
constexpr std::string_view noticeAnimation = "_in.cm_inter";
/// Both animations rest on their frame 1.
constexpr int animationStart = 2;

} // namespace

Loading::Loading(Runtime& runtime) : BaseLoading(runtime, "Loading")
{
    setName("Loading");
    stop();
    hide();
    setChildrenTakeTaps(false);
    addFrameScript(closingFrame, [this] { beginClosing(); });
    addFrameScript(lastFrame, [this] { endOpening(); });
    setup(clip(inner));
    changeToLoading();
}

void Loading::beginClosing()
{
    show();
    // The frame on which the inner clip stands is the mode, so it has to be set before the closing
    // begins.
    const bool isLoading = clip(inner).currentFrame() == loadingMode;
    clip(loadingAnimation).setVisible(isLoading);
    clip(isLoading ? loadingAnimation : noticeAnimation).gotoAndPlay(animationStart);
}

void Loading::endOpening()
{
    stop();
    if (clip(inner).currentFrame() == loadingMode)
        clip(loadingAnimation).gotoAndStop(1);
    else
        clip(noticeAnimation).stop();
    removeFromParent();
}

} // namespace sorabi
