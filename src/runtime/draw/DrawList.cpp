#include "runtime/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace sorabi {
namespace {

using Items = std::span<const DrawItem>;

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

/// Compares two pictures one layer at a time. A layer that keeps its own look is compared inside, piece by
/// piece, so that what comes or goes in one place does not count the rest of the layer as changed. A piece
/// is only matched with one in the same layer, since the layer it lies in changes how it looks.
class Differ {
public:
    Region region;

    /// Both hold whole items, a layer with its contents.
    void compare(Items before, Items after)
    {
        const auto old = itemStarts(before);
        const auto now = itemStarts(after);
        std::size_t from = 0;
        std::size_t oldTo = old.size();
        std::size_t newTo = now.size();
        while (from < oldTo && from < newTo && same(whole(before, old[from]), whole(after, now[from])))
            ++from;
        while (oldTo > from && newTo > from &&
               same(whole(before, old[oldTo - 1]), whole(after, now[newTo - 1]))) {
            --oldTo;
            --newTo;
        }
        const auto oldPart = std::span(old).subspan(from, oldTo - from);
        const auto newPart = std::span(now).subspan(from, newTo - from);
        if (oldPart.size() * newPart.size() <= mostPairsToMatch)
            match(before, oldPart, after, newPart);
        else if (oldPart.size() == newPart.size())
            for (std::size_t i = 0; i < oldPart.size(); ++i)
                compareItems(whole(before, oldPart[i]), whole(after, newPart[i]));
        else
            addAll(before, oldPart, after, newPart);
    }

private:
    using Starts = std::vector<std::size_t>;

    /// Beyond this many pairs of items to weigh, the items are paired in order.
    static constexpr std::size_t mostPairsToMatch = 4096;

    static Starts itemStarts(Items items)
    {
        Starts starts;
        for (std::size_t i = 0; i < items.size(); i += 1 + items[i].layerSize)
            starts.push_back(i);
        return starts;
    }

    static Items whole(Items items, std::size_t start)
    {
        return items.subspan(start, 1 + items[start].layerSize);
    }

    static bool same(Items a, Items b) { return std::ranges::equal(a, b); }

    /// Whether the layers differ in nothing but their contents, or the pieces not at all.
    static bool matches(const DrawItem& a, const DrawItem& b)
    {
        if (a.layerSize == 0 || b.layerSize == 0)
            return a == b;
        return a.art == b.art && a.matrix == b.matrix && a.alpha == b.alpha && a.color == b.color &&
               a.slantedCrop == b.slantedCrop;
    }

    void compareItems(Items a, Items b)
    {
        if (same(a, b))
            return;
        if (matches(a.front(), b.front()))
            return compare(a.subspan(1), b.subspan(1));
        region.add(a.front().area);
        region.add(b.front().area);
    }

    /// Keeps the longest run of items that match in order, and counts the rest as changed.
    void match(Items before, std::span<const std::size_t> old, Items after, std::span<const std::size_t> now)
    {
        const std::size_t columns = now.size() + 1;
        std::vector<std::uint16_t> longest((old.size() + 1) * columns);
        const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& {
            return longest[i * columns + j];
        };
        for (std::size_t i = old.size(); i-- > 0;)
            for (std::size_t j = now.size(); j-- > 0;)
                at(i, j) = matches(before[old[i]], after[now[j]]) ? at(i + 1, j + 1) + 1
                                                                  : std::max(at(i + 1, j), at(i, j + 1));
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < old.size() && j < now.size()) {
            if (matches(before[old[i]], after[now[j]])) {
                compareItems(whole(before, old[i++]), whole(after, now[j++]));
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                region.add(before[old[i++]].area);
            } else {
                region.add(after[now[j++]].area);
            }
        }
        addAll(before, old.subspan(i), after, now.subspan(j));
    }

    void addAll(Items before, std::span<const std::size_t> old, Items after, std::span<const std::size_t> now)
    {
        for (const std::size_t i : old)
            region.add(before[i].area);
        for (const std::size_t j : now)
            region.add(after[j].area);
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

Region changedRegion(const DrawList& before, const DrawList& after)
{
    Differ differ;
    differ.compare(before, after);
    return std::move(differ.region);
}

} // namespace sorabi
