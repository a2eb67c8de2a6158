/*
 * Keeps pixels premultiplied, converting straight colours as they enter and leave. Sizing turns
 * negative dimensions into zero and keeps the buffer at width times height, which row access
 * relies on. Fills are clipped to the image first.
 */
#include "platform/Image.h"

#include <algorithm>

namespace sorabi {
namespace {

// Scales red, green and blue by numerator / denominator, rounded to nearest, and keeps alpha:
// 0x80ff0000 at 128 / 255 gives 0x80800000. The denominator must not be zero.
Argb scaleChannels(Argb color, Argb numerator, Argb denominator)
{
    Argb result = color & 0xff000000;
    for (int shift : {0, 8, 16})
        result |= std::min<Argb>(255, ((color >> shift & 0xff) * numerator + denominator / 2) / denominator)
                  << shift;
    return result;
}

} // namespace

Argb premultiplied(Argb color)
{
    return scaleChannels(color, color >> 24, 255);
}

Argb unpremultiplied(Argb pixel)
{
    const Argb alpha = pixel >> 24;
    // Zero alpha would divide by zero; at 255 scaling changes nothing.
    return alpha == 0 || alpha == 255 ? pixel : scaleChannels(pixel, 255, alpha);
}

Image::Image(int width, int height, Argb color)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * height_, Argb(0))
{
    if (color != 0)
        fill(rect(), color);
}

void Image::clear(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(std::size_t(width_) * height_, 0);
}

void Image::reshape(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const std::size_t size = std::size_t(width_) * height_;
    // A larger block is taken afresh, without copying the old pixels into it.
    if (size > pixels_.capacity())
        pixels_ = {};
    // Pixels added here stay unset, because PixelAllocator constructs them without a value.
    pixels_.resize(size);
}

bool Image::isBlank() const
{
    // Every pixel equals the one before it, and the first is clear.
    return pixels_.empty() ||
           (pixels_.front() == 0 && std::equal(pixels_.begin() + 1, pixels_.end(), pixels_.begin()));
}

void Image::fill(const PixelRect& area, Argb color)
{
    const PixelRect inside = area.intersected(rect());
    if (inside.empty())
        return;
    const auto first = row(inside.y).subspan(inside.x, inside.width);
    // Overwrites rather than blends; the colour is converted once and later rows copy this one.
    std::ranges::fill(first, premultiplied(color));
    for (int y = inside.y + 1; y < inside.bottom(); ++y)
        std::ranges::copy(first, row(y).begin() + inside.x);
}

} // namespace sorabi
