/*
 * Cuts, scales and recolours images in memory and turns them into Base64 text. Clipping and
 * resizing paint the source through a matrix onto a new canvas, while the colour operations share
 * one loop over the pixels and differ only in the function they hand to it. Pixels are stored
 * premultiplied, so that loop undoes this before the arithmetic and restores it afterwards. No
 * state is kept between calls.
 */
#include "kit/BitmapUtil.h"

#include "base/Base64.h"
#include "runtime/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace sorabi::BitmapUtil {
namespace {

using Channels = std::array<int, 3>;

constexpr Argb alphaBits = 0xff000000;

// Red, green, blue in that order, with the alpha dropped: 0x80ff4000 gives {255, 64, 0}.
Channels channelsOf(Argb color)
{
    return {int(color >> 16 & 0xff), int(color >> 8 & 0xff), int(color & 0xff)};
}

Image recolor(Image image, const auto& newChannels)
{
    for (Argb& pixel : image.pixels()) {
        const Argb color = unpremultiplied(pixel);
        const auto [red, green, blue] = newChannels(channelsOf(color));
        // Each new channel must lie within 0 to 255. Nothing is masked here, so a larger value
        // would spill into the channel above it.
        pixel = premultiplied((color & alphaBits) | Argb(red << 16 | green << 8 | blue));
    }
    return image;
}

Image mix(Image image, Argb hex, double (*blend)(double own, double other))
{
    return recolor(std::move(image), [&, other = channelsOf(hex)](Channels own) {
        // Fractions are cut off, not rounded: multiplying 200 by 128 gives 100.39, stored as 100.
        std::ranges::transform(own, other, own.begin(), [&](int a, int b) { return int(blend(a, b)); });
        return own;
    });
}

Image canvasFor(const Rect& region, const ClipOptions& options)
{
    // The size is cut to whole pixels: a width of 10.5 at scale 1.5 is 15.75, so 15. An opaque
    // canvas forces the alpha to full, which makes the default fill of 0 solid black.
    return {int(region.width * options.scale), int(region.height * options.scale),
            options.transparent ? options.fillColor : options.fillColor | alphaBits};
}

Matrix viewOf(const Rect& region, const ClipOptions& options)
{
    // The offset is in source units, so it has to act before the scaling: with x = 10 and scale 2,
    // source x 15 lands on canvas x 10.
    return Matrix::scaling(options.scale, options.scale) * Matrix::translation({-region.x, -region.y});
}

ArtPtr artOf(Graphics& graphics, const Image& image, bool smooth)
{
    return BitmapData(graphics, image, 1, smooth).art();
}

} // namespace

BitmapData getBitmapData(Library& library, std::string_view linkage)
{
    if (auto picture = library.picture(linkage))
        return *picture;
    throw AssetError(fmt::format("there is no picture {}", linkage));
}

Image clip(Graphics& graphics, const Image& source, const Rect& region, const ClipOptions& options)
{
    Image result = canvasFor(region, options);
    artOf(graphics, source, false)->paint(result, viewOf(region, options));
    return result;
}

Image clipToBitmapData(Runtime& runtime, const DisplayObject& object, Rect region, const ClipOptions& options)
{
    // Width and height are tested separately, so a caller may fix one and leave the other to the
    // object.
    if (region.width == -1)
        region.width = object.width();
    if (region.height == -1)
        region.height = object.height();
    Image result = canvasFor(region, options);
    runtime.drawInto(result, object, viewOf(region, options));
    return result;
}

Image resize(Graphics& graphics, const Image& source, double scaleW, double scaleH)
{
    // Rounding up keeps a partly covered last column or row: 33 pixels at 0.5 need 16.5, so 17.
    Image result(int(std::ceil(source.width() * scaleW)), int(std::ceil(source.height() * scaleH)));
    artOf(graphics, source, true)->paint(result, Matrix::scaling(scaleW, scaleH));
    return result;
}

Image multiply(Image source, Argb hex)
{
    // The factor lies between 0 and 1, so no channel grows. White leaves the image as it is and
    // black blackens it.
    return mix(std::move(source), hex, [](double own, double other) { return own * (other / 255); });
}

Image screen(Image source, Argb hex)
{
    // The subtracted product keeps the sum within 255: 200 and 100 give 300 - 78.4, stored as 221.
    // Black changes nothing and white gives white.
    return mix(std::move(source), hex,
               [](double own, double other) { return own + other - own * other / 255; });
}

Image monochrome(Image source)
{
    return recolor(std::move(source), [](Channels own) {
        // A plain mean without weights, in whole numbers: pure red {255, 0, 0} becomes 85 in all
        // three channels.
        own.fill((own[0] + own[1] + own[2]) / 3);
        return own;
    });
}

Image silhouette(Image source, Argb hex)
{
    // The pixel's own colour is ignored, so the picture's shape survives only in the alpha that
    // recolor keeps.
    return mix(std::move(source), hex, [](double, double other) { return other; });
}

std::string makeBase64(Graphics& graphics, const Image& source, std::string encode)
{
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(encode, encode.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (encode != "png" && encode != "jpg" && encode != "jpeg")
        throw std::invalid_argument(fmt::format("unknown image format \"{}\"", encode));
    return Base64::encode(graphics.encode(source, encode == "png" ? ImageFormat::png : ImageFormat::jpeg));
}

std::string makeBase64FromObject(Runtime& runtime, const DisplayObject& source, std::string encode)
{
    // The default region starts at the object's origin, so whatever lies left of it or above it is
    // cut off. The default options put opaque black underneath, even for a PNG.
    return makeBase64(runtime.graphics(), clipToBitmapData(runtime, source), std::move(encode));
}

} // namespace sorabi::BitmapUtil
