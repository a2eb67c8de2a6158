#include "runtime/draw/DrawList.h"

#include <algorithm>
#include <cmath>

namespace sorabi {
namespace {

Matrix snapped(const Matrix& matrix, const Rect& bounds)
{
    // A step this fine moves the art's furthest point by no more than placing it on a whole pixel does.
    const double reach = std::max({1.0, -bounds.x, -bounds.y, bounds.right(), bounds.bottom()});
    const double steps = std::ceil(reach);
    const auto snap = [&](double value) { return std::round(value * steps) / steps; };
    return {snap(matrix.a), snap(matrix.b),        snap(matrix.c),
            snap(matrix.d), std::round(matrix.tx), std::round(matrix.ty)};
}

struct Flattener {
    Precision precision;
    DrawList list;

    Matrix placed(const Art& art, const Matrix& matrix) const
    {
        return precision == Precision::snapped ? snapped(matrix, art.bounds()) : matrix;
    }

    void addContents(const DisplayObject& object, const Matrix& toPixels, const PixelRect& view)
    {
        for (const PlacedArt& piece : object.art()) {
            const Matrix matrix = placed(*piece.art, toPixels * piece.matrix);
            const PixelRect area = PixelRect::around(matrix.apply(piece.art->bounds())).intersected(view);
            if (!area.empty() && matrix.inverted())
                list.push_back({piece.art, matrix, area});
        }
        for (const auto& child : object.children())
            if (child->visible() && child->alpha() > 0)
                add(*child, toPixels * child->matrix(), view, std::min(child->alpha(), 1.0),
                    child->colorTransform());
    }

    void add(const DisplayObject& object, const Matrix& toPixels, PixelRect view, double alpha,
             const ColorTransform& color)
    {
        DrawItem layer{.art = object.mask(), .matrix = toPixels, .alpha = alpha, .color = color};
        if (const auto& crop = object.crop()) {
            view = view.intersected(PixelRect::around(toPixels.apply(*crop)));
            if (toPixels.b != 0 || toPixels.c != 0)
                layer.slantedCrop = crop;
        }
        if (layer.art) {
            layer.matrix = placed(*layer.art, toPixels);
            view = view.intersected(PixelRect::around(layer.matrix.apply(layer.art->bounds())));
        }
        if (view.empty() || !layer.matrix.inverted())
            return;

        const std::size_t first = list.size();
        addContents(object, toPixels, view);
        layer.layerSize = list.size() - first;

        const bool onlyFades = !layer.art && !layer.slantedCrop && color.isIdentity();
        if (layer.layerSize == 0 || (onlyFades && alpha == 1))
            return;
        if (onlyFades && layer.layerSize == 1) {
            list.back().alpha *= alpha;
            return;
        }
        for (const DrawItem& item : std::span(list).subspan(first))
            layer.area = layer.area.united(item.area);
        list.insert(list.begin() + std::ptrdiff_t(first), std::move(layer));
    }
};

} // namespace

DrawList flatten(const DisplayObject& object, const Matrix& toPixels, const PixelRect& view,
                 Precision precision)
{
    Flattener flattener{precision};
    flattener.add(object, toPixels, view, 1, {});
    return std::move(flattener.list);
}

PixelRect changedArea(const DrawList& before, const DrawList& after)
{
    PixelRect area;
    if (before.size() == after.size()) {
        for (std::size_t i = 0; i < after.size(); ++i)
            if (before[i] != after[i])
                area = area.united(before[i].area).united(after[i].area);
        return area;
    }
    // Something came or went: all that lies between the common start and the common end counts as changed.
    const auto [oldFrom, newFrom] = std::ranges::mismatch(before, after);
    const auto [oldTo, newTo] = std::mismatch(before.rbegin(), std::reverse_iterator(oldFrom), after.rbegin(),
                                              std::reverse_iterator(newFrom));
    for (const auto changed : {std::span(oldFrom, oldTo.base()), std::span(newFrom, newTo.base())})
        for (const DrawItem& item : changed)
            area = area.united(item.area);
    return area;
}

} // namespace sorabi
