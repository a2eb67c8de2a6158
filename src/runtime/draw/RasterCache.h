#pragma once

#include "platform/Graphics.h"

#include <list>
#include <map>
#include <tuple>

namespace sorabi {

/// Art turned into pixels at one scale and angle.
struct Raster {
    Image pixels;
    /// Where the pixels lie relative to the art's origin.
    PixelRect place;
    /// A part of `place` that hides whatever is beneath it; empty for all but backdrops and covers.
    PixelRect opaque;
};

/// Keeps the most recently used rasters, within a budget that follows the size of the screen.
class RasterCache {
public:
    void setScreenArea(long pixels);
    /// Null when the art is better painted afresh: it is huge, or it fills the screen and is being zoomed or
    /// turned. The raster stays good until the next call.
    const Raster* find(const ArtPtr& art, const Matrix& matrix);
    /// Ends a frame, letting go of the rasters of art that no longer exists.
    void endFrame();

private:
    using Key = std::tuple<const Art*, double, double, double, double>;
    struct Entry {
        Key key;
        std::weak_ptr<const Art> art;
        Raster raster;
    };
    using Entries = std::list<Entry>;

    bool isBeingZoomed(const Key& key) const;
    Entries::iterator evict(Entries::iterator entry);

    /// The most recently used comes first.
    Entries entries_;
    std::map<Key, Entries::iterator> index_;
    std::vector<Key> largeNow_;
    std::vector<Key> largeBefore_;
    long screenArea_ = 0;
    long usedArea_ = 0;
};

} // namespace sorabi
