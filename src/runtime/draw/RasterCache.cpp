#include "runtime/draw/RasterCache.h"

#include <algorithm>
#include <utility>

namespace sorabi {
namespace {

constexpr long budgetInScreens = 16;
constexpr long smallestScreenArea = 640 * 1120;

/// The raster less its soft edge, provided that all of that is opaque.
PixelRect opaquePart(const Raster& raster)
{
    constexpr int edge = 4;
    const PixelRect core{edge, edge, raster.place.width - 2 * edge, raster.place.height - 2 * edge};
    if (core.empty())
        return {};
    for (int y = core.y; y < core.bottom(); ++y)
        if (std::ranges::any_of(raster.pixels.row(y).subspan(edge, core.width),
                                [](Argb p) { return p >> 24 != 255; }))
            return {};
    return core.moved(raster.place.x, raster.place.y);
}

} // namespace

void RasterCache::setScreenArea(long pixels)
{
    *this = {};
    screenArea_ = std::max(pixels, smallestScreenArea);
}

const Raster* RasterCache::find(const ArtPtr& art, const Matrix& matrix)
{
    const Key key{art.get(), matrix.a, matrix.b, matrix.c, matrix.d};
    const Matrix linear{matrix.a, matrix.b, matrix.c, matrix.d};
    const PixelRect place = PixelRect::around(linear.apply(art->bounds()));
    const bool large = place.area() > screenArea_ / 4;
    if (large)
        largeNow_.push_back(key);

    if (const auto found = index_.find(key); found != index_.end()) {
        if (!found->second->art.expired()) {
            entries_.splice(entries_.begin(), entries_, found->second);
            return &entries_.front().raster;
        }
        evict(found->second); // new art at a dead one's address
    }

    const long budget = budgetInScreens * screenArea_;
    if (place.area() > budget / 2 || (large && isBeingZoomed(key)))
        return nullptr;
    while (usedArea_ + place.area() > budget)
        evict(std::prev(entries_.end()));

    Raster raster{Image(place.width, place.height), place};
    art->paint(raster.pixels, Matrix::translation({double(-place.x), double(-place.y)}) * linear);
    raster.opaque = opaquePart(raster);
    usedArea_ += place.area();
    entries_.push_front({key, art, std::move(raster)});
    index_[key] = entries_.begin();
    return &entries_.front().raster;
}

void RasterCache::endFrame()
{
    largeBefore_ = std::exchange(largeNow_, {});
    for (auto entry = entries_.begin(); entry != entries_.end();)
        entry = entry->art.expired() ? evict(entry) : std::next(entry);
}

bool RasterCache::isBeingZoomed(const Key& key) const
{
    const auto sameArt = [&](const Key& other) { return std::get<0>(other) == std::get<0>(key); };
    return std::ranges::any_of(largeBefore_, sameArt) && std::ranges::count(largeBefore_, key) == 0;
}

RasterCache::Entries::iterator RasterCache::evict(Entries::iterator entry)
{
    usedArea_ -= entry->raster.place.area();
    index_.erase(entry->key);
    return entries_.erase(entry);
}

} // namespace sorabi
