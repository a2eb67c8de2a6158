#pragma once

#include "platform/Geometry.h"
#include "platform/PixelMemory.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sorabi {

/// Alpha in bits 24-31, then red, green and blue. Not premultiplied unless it says so.
using Argb = std::uint32_t;

Argb premultiplied(Argb color);
Argb unpremultiplied(Argb pixel);

/// Premultiplied pixels, row after row without padding.
class Image {
public:
    Image() = default;
    Image(int width, int height, Argb color = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect rect() const { return {0, 0, width_, height_}; }

    std::span<Argb> pixels() { return pixels_; }
    std::span<const Argb> pixels() const { return pixels_; }
    std::span<Argb> row(int y) { return pixels().subspan(std::size_t(y) * width_, width_); }
    std::span<const Argb> row(int y) const { return pixels().subspan(std::size_t(y) * width_, width_); }

    Argb colorAt(int x, int y) const { return unpremultiplied(row(y)[x]); }
    bool isBlank() const;
    void fill(const PixelRect& area, Argb color);
    /// Makes the image clear and of this size, in the memory that it has where that is enough.
    void clear(int width, int height);
    /// Makes the image of this size, in the memory that it has where that is enough, leaving its pixels
    /// unset: for an image that is about to be written whole.
    void reshape(int width, int height);

    friend bool operator==(const Image&, const Image&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Argb, PixelAllocator<Argb>> pixels_;
};

} // namespace sorabi
