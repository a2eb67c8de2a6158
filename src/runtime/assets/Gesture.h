#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/assets/Curve.h"

namespace sorabi {

class Words;

/// A movement on top of an actor's keys that is over when its range is.
struct Gesture {
    enum class Kind { hop, shake, sway, nudge, wobble, spin, squash, pulse, pop, flash };

    Kind kind = Kind::hop;
    /// A gesture with one number has it in `x`.
    Point amount;
    FrameRange range;
    int times = 1;

    /// Reads the gesture's numbers; none if `name` is no gesture.
    static std::optional<Gesture> read(std::string_view name, Words& words);

    void apply(Placement& placement, int frame) const;
};

} // namespace sorabi
