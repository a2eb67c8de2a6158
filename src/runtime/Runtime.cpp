/*
 * Ties the display tree, timers, pointer input and renderer to one clock and one viewport, mostly
 * by forwarding to the object that holds the state. `tick` moves the tree on in time and `draw`
 * paints that same tree. Pointer positions and the visible area are in design units, which
 * `screenToPixels` maps to the viewport.
 */
#include "runtime/Runtime.h"

#include "runtime/PointerInput.h"
#include "runtime/Timers.h"
#include "runtime/draw/Renderer.h"

#include <algorithm>

namespace sorabi {

// `input_` is given `*root_`, so `root_` must stay declared before it in the class: members are
// initialised in that order.
Runtime::Runtime(Clock& clock, Graphics& graphics, const std::filesystem::path& assetFolder)
    : clock_(clock), library_(graphics, assetFolder), root_(std::make_shared<DisplayObject>("root")),
      timers_(std::make_unique<Timers>()), input_(std::make_unique<PointerInput>(*root_)),
      renderer_(std::make_unique<Renderer>(graphics))
{
}

Runtime::~Runtime()
{
    root_->removeAllChildren(); // while their destructors can still use the rest of the runtime
}

Subscription Runtime::after(Milliseconds delay, std::function<void()> callback)
{
    return timers_->start(clock_.uptime() + delay, std::nullopt, std::move(callback));
}

// The first call comes a whole interval from now, not at once.
Subscription Runtime::every(Milliseconds interval, std::function<void()> callback)
{
    return timers_->start(clock_.uptime() + interval, interval, std::move(callback));
}

Point Runtime::pointer() const
{
    return input_->position();
}

bool Runtime::isPointerDown() const
{
    return input_->isDown();
}
DisplayObject& Runtime::tapTargetAt(Point screen)
{
    return input_->targetAt(screen);
}
void Runtime::pointerDown(Point screen)
{
    input_->press(screen);
}
void Runtime::pointerMove(Point screen)
{
    input_->move(screen);
}
void Runtime::pointerUp()
{
    input_->release();
}
TextField* Runtime::focusedField() const
{
    return input_->focusedField();
}

Matrix Runtime::screenToPixels() const
{
    const double scale = std::min(viewport_.width / designSize.width, viewport_.height / designSize.height);
    // The pixels left over beside the scaled design, of which half goes on each side. A viewport
    // of 1280 x 1120 gives a scale of min(2, 1) = 1 and a margin of 640 x 0, so design x 0 lands
    // on pixel 320.
    const Point margin{viewport_.width - designSize.width * scale,
                       viewport_.height - designSize.height * scale};
    return Matrix::placement(margin * 0.5, scale, scale, 0);
}

Rect Runtime::visibleArea() const
{
    const Rect pixels{0, 0, double(viewport_.width), double(viewport_.height)};
    // A viewport with no width or height makes the scale 0, which has no inverse; the identity
    // then stands in.
    return screenToPixels().inverted().value_or(Matrix{}).apply(pixels);
}

void Runtime::tick()
{
    runDueTimers();
    if (frameRate_ > 0) {
        Clip::advanceTree(*root_);
        frameSteps_();
    }
    // Outside the condition, so that input held back for a tick is let through at frame rate 0
    // too.
    input_->tickEnded();
}

void Runtime::runDueTimers()
{
    timers_->runDue(clock_.uptime());
}
std::optional<std::chrono::microseconds> Runtime::nextTimer() const
{
    return timers_->next();
}

void Runtime::drawInto(Image& target, const DisplayObject& object, const Matrix& toPixels)
{
    Renderer::drawOnce(graphics(), target, object, toPixels);
}

Region Runtime::draw()
{
    return renderer_->update(*root_, screenToPixels(), viewport_, background_);
}
const Image& Runtime::screen() const
{
    return renderer_->screen();
}

const Region& Runtime::approximated() const
{
    return renderer_->approximated();
}

} // namespace sorabi
