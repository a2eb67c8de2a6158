#pragma once

#include "platform/Image.h"

#include <array>

namespace sorabi {

/// Each of red, green and blue becomes `value * multiplier + offset`, on a scale of 0 to 255.
struct ColorTransform {
    std::array<double, 3> multiplier{1, 1, 1};
    std::array<double, 3> offset{0, 0, 0};
    /// The colour is drained from the pixels first.
    bool grey = false;

    /// Mixes `amount` (0 to 1) of `color` in.
    static ColorTransform tint(Argb color, double amount);

    bool isIdentity() const { return *this == ColorTransform{}; }
    void apply(Image& image) const { apply(image, image.rect()); }
    /// Changes only the pixels inside `area`.
    void apply(Image& image, const PixelRect& area) const;

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace sorabi
