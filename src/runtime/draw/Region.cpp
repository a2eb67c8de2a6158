/*
 * Gathers rectangles into a short list without overlaps, at the price of some extra pixels. Each
 * one added first absorbs those it overlaps or lies near. When too many remain, the allowance
 * grows and the list is joined anew.
 */
#include "runtime/draw/Region.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace sorabi {
namespace {

/// About what a pass over a scene costs, in pixels composited.
constexpr long passCost = 64 * 64;
constexpr std::size_t mostRects = 16;

} // namespace

Region::Region() : slack_(passCost) {}

void Region::add(const PixelRect& rect)
{
    if (rect.empty())
        return;
    join(rect);
    while (rects_.size() > mostRects) {
        // The allowance stays raised for later additions too.
        slack_ *= 4;
        for (const PixelRect& each : std::exchange(rects_, {}))
            join(each);
    }
}

void Region::join(PixelRect rect)
{
    for (auto other = rects_.begin(); other != rects_.end();) {
        const PixelRect both = rect.united(*other);
        const bool overlap = !rect.intersected(*other).empty();
        // Two 10 by 10 squares side by side, 100 apart, span 120 by 10: 1200 - 200 = 1000 extra
        // pixels, within the initial 4096.
        if (overlap || both.area() - rect.area() - other->area() <= slack_) {
            rect = both;
            rects_.erase(other);
            other = rects_.begin(); // the larger rectangle may reach others now
        } else {
            ++other;
        }
    }
    rects_.push_back(rect);
}

long Region::area() const
{
    // Nothing is counted twice, as joined rectangles never overlap.
    return std::accumulate(rects_.begin(), rects_.end(), 0L,
                           [](long sum, const PixelRect& rect) { return sum + rect.area(); });
}

PixelRect Region::bounds() const
{
    PixelRect all;
    for (const PixelRect& rect : rects_)
        all = all.united(rect);
    return all;
}

} // namespace sorabi
