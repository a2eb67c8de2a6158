#pragma once

#include "platform/Geometry.h"

#include <cmath>

namespace sorabi {

/// A motion that keeps a fixed share of its remaining way at each step, and arrives once under one unit is
/// left.
class Glide {
public:
    Glide(Point from, Point to, double share)
        : from_(from), to_(to), share_(share), length_(std::hypot(to.x - from.x, to.y - from.y)),
          left_(length_)
    {
    }

    /// Takes a step and returns the place reached.
    Point step()
    {
        left_ *= share_;
        return arrived() ? to_ : to_ + (from_ - to_) * (left_ / length_);
    }
    bool arrived() const { return left_ < 1; }

private:
    Point from_;
    Point to_;
    double share_;
    double length_;
    double left_;
};

} // namespace sorabi
