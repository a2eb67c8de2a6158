/*
 * Recolours premultiplied pixels in place with a multiplier and an offset per channel, after an
 * optional draining to grey, in integer arithmetic whose factors are worked out once per call.
 */
#include "runtime/ColorTransform.h"

#include <algorithm>

namespace sorabi {
namespace {

constexpr std::array channelShifts{16, 8, 0};

Argb drained(Argb pixel)
{
    // The weights add up to 256, so the shift by 8 brings the sum back to 0 to 255, and the grey
    // of a premultiplied pixel stays within its alpha. Pure red at 255 gives 19635 >> 8 = 76.
    const Argb brightness =
        ((pixel >> 16 & 0xff) * 77 + (pixel >> 8 & 0xff) * 150 + (pixel & 0xff) * 29) >> 8;
    return (pixel & 0xff000000) | brightness * 0x010101;
}

} // namespace

ColorTransform ColorTransform::tint(Argb color, double amount)
{
    ColorTransform transform;
    for (std::size_t channel = 0; channel < channelShifts.size(); ++channel) {
        transform.multiplier[channel] = 1 - amount;
        transform.offset[channel] = (color >> channelShifts[channel] & 0xff) * amount;
    }
    return transform;
}

void ColorTransform::apply(Image& image, const PixelRect& area) const
{
    // In 16.16 fixed point. The pixels are premultiplied, so an offset counts by its pixel's alpha.
    std::array<int, 3> times{};
    std::array<int, 3> plus{};
    for (std::size_t channel = 0; channel < times.size(); ++channel) {
        // The limit of 32 keeps the sum in the pixel loop inside an int: 2 * 255 * 32 * 65536 is
        // 1069547520, about half of what fits.
        times[channel] = int(std::clamp(multiplier[channel], -32.0, 32.0) * 0x10000);
        plus[channel] = int(std::clamp(offset[channel] / 255, -32.0, 32.0) * 0x10000);
    }
    const PixelRect inside = area.intersected(image.rect());
    for (int y = inside.y; y < inside.bottom(); ++y)
        for (Argb& pixel : image.row(y).subspan(std::size_t(inside.x), std::size_t(inside.width))) {
            if (grey)
                pixel = drained(pixel);
            const int alpha = int(pixel >> 24);
            Argb result = pixel & 0xff000000;
            for (std::size_t channel = 0; alpha != 0 && channel < times.size(); ++channel) {
                const int value = int(pixel >> channelShifts[channel] & 0xff);
                const int changed = (value * times[channel] + alpha * plus[channel] + 0x8000) >> 16;
                // No channel of a premultiplied pixel may exceed its alpha. At alpha 128 an offset
                // of 255 adds 128.
                result |= Argb(std::clamp(changed, 0, alpha)) << channelShifts[channel];
            }
            pixel = result;
        }
}

} // namespace sorabi
