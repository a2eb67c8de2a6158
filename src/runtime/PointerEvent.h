#pragma once

#include "platform/Geometry.h"
#include "runtime/WeakRef.h"

namespace sorabi {

class DisplayObject;

/// A value that may be kept: its objects turn null if they die before it is read.
struct PointerEvent {
    /// All but the roll events bubble from the target up to the root. A click is a release on the object that
    /// took the press. Roll events concern an object together with everything inside it.
    enum class Type { press, release, move, click, rollOver, rollOut };

    Type type = Type::press;
    /// The innermost object that took the input.
    WeakRef<DisplayObject> target;
    /// The object whose handler is being called.
    WeakRef<DisplayObject> currentTarget;
    /// In design units.
    Point screen;
    /// In the target's coordinates.
    Point local;
};

} // namespace sorabi
