#pragma once

#include "runtime/Bitmap.h"

#include <string>
#include <string_view>

namespace sorabi {
class Library;
class Runtime;
} // namespace sorabi

/// Each operation makes new pixels and leaves its source as it is. `BitmapData` puts them on screen.
namespace sorabi::BitmapUtil {

inline constexpr std::string_view VERSION = "1.1.0";

struct ClipOptions {
    double scale = 1;
    bool transparent = false;
    /// Lies under the source. Its alpha counts only in a transparent result.
    Argb fillColor = 0;
};

/// Throws `AssetError` for a name that the library lacks.
BitmapData getBitmapData(Library& library, std::string_view linkage);

/// The region, scaled without smoothing.
Image clip(Graphics& graphics, const Image& source, const Rect& region, const ClipOptions& options = {});
/// A region of the object's own coordinates. A width or a height of -1 stands for the object's.
Image clipToBitmapData(Runtime& runtime, const DisplayObject& object, Rect region = {0, 0, -1, -1},
                       const ClipOptions& options = {});
/// Smoothed; the new size is rounded up.
Image resize(Graphics& graphics, const Image& source, double scaleW, double scaleH);

// These keep every pixel's alpha. `hex` is 0xRRGGBB.
Image multiply(Image source, Argb hex);
Image screen(Image source, Argb hex);
Image monochrome(Image source);
Image silhouette(Image source, Argb hex);

/// `encode` is "png", "jpg" or "jpeg", in either case; anything else throws std::invalid_argument.
std::string makeBase64(Graphics& graphics, const Image& source, std::string encode = "png");
std::string makeBase64FromObject(Runtime& runtime, const DisplayObject& source, std::string encode = "png");

} // namespace sorabi::BitmapUtil
