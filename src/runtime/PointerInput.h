#pragma once

#include "runtime/DisplayObject.h"

#include <deque>

namespace sorabi {

/// Turns the host's pointer input into events on the display tree.
class PointerInput {
public:
    explicit PointerInput(DisplayObject& root) : root_(root) {}

    void press(Point screen) { submit({PointerEvent::Type::press, screen}); }
    void move(Point screen) { submit({PointerEvent::Type::move, screen}); }
    void release() { submit({PointerEvent::Type::release, {}}); }
    /// A tick has seen the press, so its release, and what came after, may go ahead.
    void tickEnded();

    Point position() const { return position_; }
    /// Pressed and not yet released, as far as the display tree has been told.
    bool isDown() const { return isDown_; }
    DisplayObject& targetAt(Point screen) const;
    TextField* focusedField() const;

private:
    struct Input {
        PointerEvent::Type type;
        Point screen;
    };
    /// An object and its ancestors, innermost first.
    using Chain = std::vector<WeakRef<DisplayObject>>;

    void submit(const Input& input);
    void drain();
    void handle(const Input& input);
    void hover(const Chain& chain);
    void focus(DisplayObject* pressed);
    void send(PointerEvent::Type type, const Chain& chain) const;

    DisplayObject& root_;
    std::deque<Input> waiting_;
    Point position_;
    Chain hovered_;
    WeakRef<DisplayObject> pressed_;
    WeakRef<TextField> focused_;
    bool isDown_ = false;
    bool pressUnseen_ = false;
};

} // namespace sorabi
