/*
 * Turns the pointer signals of one object into calls of its registered functions, and tracks
 * whether a press is in progress. Signals are subscribed to when a registration first needs them;
 * their handlers update the press and the object's look, then queue the function to run shortly
 * after. Move functions take another path: a frame ticker started by the press calls them directly
 * until a release or roll-out cancels it. Queued calls are kept outside the record and hold copies
 * of what they need, so they do not depend on it.
 */
#include "kit/MyClick.h"

#include "kit/Untinted.h"
#include "runtime/Runtime.h"

#include <cmath>

namespace sorabi {
namespace {

using Type = PointerEvent::Type;

constexpr Milliseconds deliveryDelay{1};
constexpr int restingFrame = 1;
constexpr int pressedFrame = 2;
constexpr Argb black = 0xff000000;
constexpr Argb white = 0xffffffff;

} // namespace

MyClick::MyClick(Runtime& runtime, Subscriptions& deliveries, DisplayObject& object)
    : runtime_(runtime), deliveries_(deliveries), obj_(object),
      meido_change_ng_(dynamic_cast<Untinted*>(&object) != nullptr)
{
}

void MyClick::myAddEventListenerDownUp(Handler onDown, Handler onRelease)
{
    // The two functions are taken as a pair or not at all: if either slot is filled, both new ones
    // are dropped.
    if (hooks_.onDown || hooks_.onRelease)
        return;
    hooks_.onDown = std::move(onDown);
    hooks_.onRelease = std::move(onRelease);
    followPresses();
}

void MyClick::myAddEventListenerUP(Handler onRelease)
{
    if (hooks_.onRelease)
        return;
    hooks_.onRelease = std::move(onRelease);
    listen(hooks_.anyRelease, Type::release, &MyClick::_mouse_up2);
    listen(hooks_.rollOut, Type::rollOut, &MyClick::_roll_out);
}

void MyClick::myAddEventListenerMove(Handler onMove)
{
    if (hooks_.onMove)
        return;
    hooks_.onMove = std::move(onMove);
    // A move function switches the tinting off for good, since this flag is not among the hooks
    // that myRemoveEventListener resets.
    meido_change_ng_ = true;
    followPresses();
}

void MyClick::myAddEventListenerOut(Handler onOut)
{
    if (hooks_.onOut)
        return;
    hooks_.onOut = std::move(onOut);
    listen(hooks_.rollOut, Type::rollOut, &MyClick::_roll_out);
}

void MyClick::myAddEventListenerOver(Handler onOver)
{
    if (hooks_.onOver)
        return;
    hooks_.onOver = std::move(onOver);
    listen(hooks_.rollOver, Type::rollOver, &MyClick::_roll_over);
}

void MyClick::showPressedFrame()
{
    hooks_.pressedFrame = true;
    // The object must be a clip, because the result of asClip is used unchecked here and in
    // showPressed.
    obj_->asClip()->gotoAndStop(restingFrame);
}

bool MyClick::_downCancel()
{
    // Taking and clearing the flag in one step means that a press ends once: a second call returns
    // false and leaves the look alone.
    if (!std::exchange(pressed_, false))
        return false;
    showPressed(false);
    return true;
}

void MyClick::setDefaultMeido(double meido)
{
    defMeido_ = meido;
    meidoChange(meido);
}

void MyClick::listen(Subscription& subscription, Type type, void (MyClick::*handler)(const PointerEvent&))
{
    // Several registrations need the same signal, such as rollOut, and share one subscription. The
    // handler is bound to this, so the record must stay at its address.
    if (!subscription.active())
        subscription = obj_->on(type, std::bind_front(handler, this));
}

void MyClick::followPresses()
{
    listen(hooks_.press, Type::press, &MyClick::_mouse_down);
    listen(hooks_.releaseAfterPress, Type::release, &MyClick::_mouse_up);
    listen(hooks_.rollOut, Type::rollOut, &MyClick::_roll_out);
}

void MyClick::_mouse_down(const PointerEvent& event)
{
    // An ignored press does not set pressed_, so its release is no click even if the flag is
    // switched on in between.
    if (!clickFlg)
        return;
    if (hooks_.onMove) {
        // A second press without a release in between keeps the running ticker instead of starting
        // another.
        if (!hooks_.ticker.active())
            hooks_.ticker = runtime_.onFrame([this] { move_loop(); });
        pressEvent_ = event;
        pressPoint_ = {std::trunc(event.screen.x), std::trunc(event.screen.y)};
    }
    pressed_ = true;
    showPressed(true);
    deliver(hooks_.onDown, event);
}

void MyClick::_mouse_up(const PointerEvent& event)
{
    moveTimerStop();
    // _downCancel stands first so that the press and its look end even while clickFlg is off; only
    // the delivery is then left out.
    if (_downCancel() && clickFlg)
        deliver(hooks_.onRelease, event);
}

void MyClick::_mouse_up2(const PointerEvent& event)
{
    moveTimerStop();
    if (clickFlg)
        deliver(hooks_.onRelease, event);
}

void MyClick::_roll_out(const PointerEvent& event)
{
    moveTimerStop();
    // The flag is cleared first, whatever functions exist. With neither a down nor a release
    // function, onOut is not called.
    if (std::exchange(pressed_, false) && (hooks_.onDown || hooks_.onRelease)) {
        showPressed(false);
        deliver(hooks_.onOut, event);
    }
}

void MyClick::_roll_over(const PointerEvent& event)
{
    deliver(hooks_.onOver, event);
}

void MyClick::move_loop()
{
    const Point pointer = runtime_.pointer();
    // obj_ is tested before object() is dereferenced. The ticker keeps running while the object is
    // off the tree or the pointer is back at the start, so moves can resume within the same press.
    if (!pressed_ || !obj_ || !runtime_.root().contains(*object()) || pointer == pressPoint_)
        return;

    // Each move starts from a copy of the press event, so it keeps that event's target; only the
    // positions are brought up to date.
    PointerEvent event = pressEvent_;
    event.screen = pointer;
    if (event.target)
        event.local = event.target->globalToLocal(pointer);
    const Handler onMove = hooks_.onMove; // It may remove this very record.
    onMove(event);
}

void MyClick::deliver(const Handler& function, const PointerEvent& event)
{
    if (!function)
        return;
    // The call captures copies and no pointer to the record, which may be gone before the delay is
    // over. The object is checked when the call runs, not when it is queued.
    deliveries_.add(runtime_.after(deliveryDelay, [function, event, object = obj_] {
        if (object)
            function(event);
    }));
}

void MyClick::showPressed(bool pressed)
{
    meidoChange(pressed ? meido_ : defMeido_);
    if (hooks_.pressedFrame)
        obj_->asClip()->gotoAndStop(pressed ? pressedFrame : restingFrame);
}

void MyClick::meidoChange(double meido)
{
    if (meido_change_ng_ || obj_->alpha() == 0)
        return;
    // Setting a colour takes it out of the timeline's hands, so leave one that is right already.
    const auto color = ColorTransform::tint(meido < 0 ? black : white, std::abs(meido));
    if (color != obj_->colorTransform())
        obj_->setColorTransform(color);
}

} // namespace sorabi
