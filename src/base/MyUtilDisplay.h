#pragma once

#include "runtime/Bitmap.h"

namespace sorabi {
class Runtime;
}

/// The game's own utilities for display objects and pictures.
namespace sorabi::MyUtil {

/// From black at -1, through unchanged at 0, to white at 1.
void meidoChange(DisplayObject& obj, double lightness);

/// Where the object's origin lies on the stage.
Point getGlobalPoint(const DisplayObject& obj);

BitmapData createReSizeBitmapData(Graphics& graphics, const BitmapData& bitmapData, double scale);

/// Captures an area of the clip's own coordinates, on black.
BitmapData movieClipToBitmapData(Runtime& runtime, const DisplayObject& mc, const Rect& area, double scale);

} // namespace sorabi::MyUtil
