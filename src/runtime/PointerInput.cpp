/*
 * Queues presses, moves and releases, and hands them in order to the object under the pointer and
 * its ancestors. A release waits until a tick has ended since the press, so that code which polls
 * once a tick cannot miss a short tap. Objects are remembered by weak references, because a
 * handler may destroy them.
 */
#include "runtime/PointerInput.h"

#include "runtime/TextField.h"

#include <algorithm>

namespace sorabi {

using Type = PointerEvent::Type;

void PointerInput::tickEnded()
{
    pressUnseen_ = false;
    drain();
}

DisplayObject& PointerInput::targetAt(Point screen) const
{
    DisplayObject* target = root_.tapTargetAt(screen);
    return target ? *target : root_;
}

TextField* PointerInput::focusedField() const
{
    TextField* field = focused_.get();
    return field && field->isEditable() && field->isShown() && root_.contains(*field) ? field : nullptr;
}

void PointerInput::submit(const Input& input)
{
    waiting_.push_back(input);
    drain();
}

void PointerInput::drain()
{
    // With press, release, press, release in one tick, the first press goes out at once. The
    // tick's end lets the first release and the second press through, and the second release waits
    // for the next.
    while (!waiting_.empty() && !(pressUnseen_ && waiting_.front().type == Type::release)) {
        const Input input = waiting_.front();
        // Taken off before it is handled, so that a handler that submits input does not run this
        // one again.
        waiting_.pop_front();
        handle(input);
    }
}

void PointerInput::handle(const Input& input)
{
    // A release brings no position of its own and happens at the last one known. One without a
    // press is dropped.
    if (input.type != Type::release)
        position_ = input.screen;
    else if (!std::exchange(isDown_, false))
        return;

    Chain chain;
    for (DisplayObject* object = &targetAt(position_); object; object = object->parent())
        chain.emplace_back(*object);
    hover(chain);

    if (input.type == Type::press) {
        isDown_ = pressUnseen_ = true;
        pressed_ = chain.front();
        focus(pressed_.get());
    }
    send(input.type, chain);
    // The first test also keeps two objects that have died from matching as null.
    if (input.type == Type::release && pressed_ && pressed_.get() == chain.front().get())
        send(Type::click, chain);
}

void PointerInput::hover(const Chain& chain)
{
    const auto tellThoseOutside = [this](Type type, const Chain& objects, const Chain& others) {
        for (const auto& object : objects)
            if (object && std::ranges::count(others, object.get(), &WeakRef<DisplayObject>::get) == 0)
                send(type, {object});
    };
    // Going from a button to its neighbour in one panel tells only the two buttons, since the
    // panel is in both chains.
    const Chain before = std::exchange(hovered_, chain);
    tellThoseOutside(Type::rollOut, before, chain);
    tellThoseOutside(Type::rollOver, chain, before);
}

void PointerInput::focus(DisplayObject* pressed)
{
    if (focused_)
        focused_->setFocused(false);
    focused_ = {};
    if (auto* field = dynamic_cast<TextField*>(pressed)) {
        focused_ = *field;
        field->setFocused(true);
    }
}

void PointerInput::send(Type type, const Chain& chain) const
{
    PointerEvent event{.type = type, .target = chain.front(), .screen = position_};
    if (event.target)
        event.local = event.target->globalToLocal(position_);
    for (const auto& object : chain) {
        if (!object)
            continue;
        // The handler may remove the object from the tree, which could otherwise destroy it in the
        // middle of the call.
        const auto keepAlive = object->weak_from_this().lock();
        event.currentTarget = object;
        object->deliver(event);
    }
}

} // namespace sorabi
