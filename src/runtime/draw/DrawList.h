#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/draw/Region.h"

namespace sorabi {

/// One piece of art on its way to the pixels, or the head of a layer: a run of items that is drawn apart and
/// then faded, coloured or masked as a whole.
struct DrawItem {
    /// For a layer, its mask if it has one.
    ArtPtr art;
    Matrix matrix;
    /// The pixels that it may touch.
    PixelRect area;
    double alpha = 1;

    /// How many of the following items lie in this layer; 0 for plain art.
    std::size_t layerSize = 0;
    ColorTransform color;
    /// A crop that does not run along the pixels' rows.
    std::optional<Rect> slantedCrop;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

using DrawList = std::vector<DrawItem>;

enum class Precision {
    exact,
    /// Art lands on whole pixels, with a scale and an angle rounded too finely to see, so that its pixels can
    /// be reused.
    snapped
};

/// What can be seen of the object's contents inside `view`, bottom first.
DrawList flatten(const DisplayObject& object, const Matrix& toPixels, const PixelRect& view,
                 Precision precision);

/// The pixels that can differ between the two lists' pictures.
Region changedRegion(const DrawList& before, const DrawList& after);

} // namespace sorabi
