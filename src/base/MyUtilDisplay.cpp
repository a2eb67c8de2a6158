/*
 * Tints display objects, maps their origin to the stage and renders bitmaps or clips into new
 * pictures. Both picture makers size a canvas through scaledCanvas and then paint with a matrix of
 * the same scale, so content and canvas stay in step.
 */
#include "base/MyUtilDisplay.h"

#include "runtime/Runtime.h"

#include <cmath>

namespace sorabi::MyUtil {
namespace {

constexpr Argb black = 0xff000000;
constexpr Argb white = 0xffffffff;

Image scaledCanvas(double width, double height, double scale, Argb color)
{
    // The casts cut the fraction: a width of 15 at scale 0.5 gives 7 pixels.
    return {static_cast<int>(width * scale), static_cast<int>(height * scale), color};
}

} // namespace

void meidoChange(DisplayObject& obj, double lightness)
{
    obj.setColorTransform(ColorTransform::tint(lightness < 0 ? black : white, std::abs(lightness)));
}

Point getGlobalPoint(const DisplayObject& obj)
{
    return obj.localToGlobal({});
}

BitmapData createReSizeBitmapData(Graphics& graphics, const BitmapData& bitmapData, double scale)
{
    Image canvas = scaledCanvas(bitmapData.width(), bitmapData.height(), scale, 0);
    bitmapData.art()->paint(canvas, Matrix::scaling(scale, scale));
    return {graphics, std::move(canvas)};
}

BitmapData movieClipToBitmapData(Runtime& runtime, const DisplayObject& mc, const Rect& area, double scale)
{
    Image canvas = scaledCanvas(area.width, area.height, scale, black);
    // The area is in the clip's unscaled units, so its corner has to reach the origin before the
    // scale applies. With the corner at 10 and scale 2, shifting afterwards would land 10 pixels
    // off.
    runtime.drawInto(canvas, mc, Matrix::scaling(scale, scale) * Matrix::translation({-area.x, -area.y}));
    return {runtime.graphics(), std::move(canvas)};
}

} // namespace sorabi::MyUtil
