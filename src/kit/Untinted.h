#pragma once

namespace sorabi {

/// Marks a display object that a press never lightens or darkens, such as a whole scene.
class Untinted {
protected:
    ~Untinted() = default;
};

} // namespace sorabi
