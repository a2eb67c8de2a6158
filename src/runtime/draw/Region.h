#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace sorabi {

/// Pixels to repaint, as rectangles that do not overlap. Each rectangle costs a pass over everything that is
/// drawn, so rectangles that lie close are joined into one, and many are joined into a few.
class Region {
public:
    Region();
    Region(const PixelRect& rect) : Region() { add(rect); }

    void add(const PixelRect& rect);
    const std::vector<PixelRect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }
    long area() const;
    PixelRect bounds() const;

    friend bool operator==(const Region& a, const Region& b) { return a.rects_ == b.rects_; }

private:
    void join(PixelRect rect);

    std::vector<PixelRect> rects_;
    /// How many pixels that nothing asked for a join may add.
    long slack_;
};

} // namespace sorabi
