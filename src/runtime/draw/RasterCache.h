#pragma once

#include "platform/Graphics.h"
#include "runtime/draw/Workers.h"

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>

namespace sorabi {

/// Art turned into pixels at one scale and angle: all of a small piece, or one tile of a large one.
struct Raster {
    /// Empty when there is nothing to see.
    Image pixels;
    /// Where the pixels lie relative to the art's origin.
    PixelRect place;
    /// A part of `place` that hides whatever is beneath it; empty for all but backdrops and panels.
    PixelRect opaque;
};

/// Keeps the most recently used rasters, within a budget that follows the size of the screen. Large art is
/// cut into tiles, so that only what comes into view is ever painted.
class RasterCache {
public:
    /// Is given each raster that makes up the art. `standIn` is null for a raster of the view asked for;
    /// otherwise the raster was kept at another size or angle, and `standIn` maps its pixels to the view's.
    using Visitor = std::function<void(const Raster&, const Matrix* standIn)>;
    /// Whether art that is being zoomed or turned may be drawn from rasters kept at a size or angle near
    /// its own, which a zoom's steps go by too fast to tell from its own, or must be painted as it is, as a
    /// mask must.
    enum class StandIns { allowed, refused };
    /// Whether art may be drawn for a frame or two from a raster of half its size while its own waits, as the
    /// contents of a popup that is only beginning to fade in may be, where none can tell.
    enum class Rough { refused, allowed };

    void setScreenArea(long pixels);
    /// Visits the rasters that make up `area` of the art, which is relative to its origin. Art that is being
    /// zoomed or turned is drawn from rasters kept of it at a view near enough, where standing in is
    /// allowed and there are some; otherwise its rasters are painted and kept to stand in for the next
    /// steps. Where that is refused, small art is painted but not kept, and for large art, whose pixels
    /// would not be wanted again, none are visited and the return is false. So is it for large art turned.
    bool visit(const ArtPtr& art, const Matrix& matrix, const PixelRect& area, const Visitor& visitor,
               StandIns standIns = StandIns::allowed, Rough rough = Rough::refused);
    /// Visits those of the rasters of the view asked for that `visit` would visit that are kept already,
    /// painting none and leaving their order as it was.
    void visitKept(const ArtPtr& art, const Matrix& matrix, const PixelRect& area, const Visitor& visitor);
    /// Counts those of the rasters that `visit` would visit that are kept as drawn in this frame, painting
    /// none: for art that is shown from a picture made of them, and drawn again once that picture is let go.
    void keep(const ArtPtr& art, const Matrix& matrix, const PixelRect& area);
    /// Whether art that is hidden now may be shown soon, as what lies beside the screen may, or is what shows
    /// next, as what lies beneath a cover over the whole screen is once the cover lifts.
    enum class Showing { maybe, next };
    /// Makes the rasters that `visit` would visit, for art that is hidden now, as many as there is room and
    /// time for. What shows next may take the room of whatever the last frame did not draw; what may be
    /// shown, only that of what no recent frame drew. A large raster of what shows next is painted band by
    /// band on `workers`, where there are some and the art allows it, and so fits in less time.
    void prepare(const ArtPtr& art, const Matrix& matrix, const PixelRect& area,
                 std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max(),
                 Showing showing = Showing::maybe, Workers* workers = nullptr);
    enum class Gathered {
        /// All of the rasters are kept, and were visited.
        kept,
        /// Some are to be painted, and the kept ones were visited.
        missing,
        /// The art is painted straight, as `visit` returns false.
        afresh
    };
    /// Notes those of the rasters that `visit` would visit that it would paint, painting none, and visits the
    /// kept ones, which count as drawn in this frame.
    Gathered gather(const ArtPtr& art, const Matrix& matrix, const PixelRect& area, const Visitor& visitor,
                    StandIns standIns = StandIns::allowed, Rough rough = Rough::refused);
    /// Paints the rasters that were gathered, on the workers where the art allows it, and keeps them as
    /// `visit` would have. Where that would take longer than `budget` on all threads, the largest of those
    /// that may be rough are painted at half their size instead, for this frame alone, and sharp in the
    /// frames that follow. Returns false when there were none.
    bool paintGathered(Workers& workers, std::chrono::nanoseconds budget = std::chrono::nanoseconds::max());
    /// Ends a frame, letting go of the rasters of art that no longer exists.
    void endFrame();

private:
    struct View {
        const Art* art;
        double a, b, c, d;

        friend auto operator<=>(const View&, const View&) = default;
    };
    struct Key {
        View view;
        int left, top;

        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        Key key;
        std::weak_ptr<const Art> art;
        Raster raster;
        /// The frame that last drew it.
        long drawnIn = -1;
        /// Made or asked for by `prepare`, and not drawn since.
        bool prepared = false;
    };
    using Entries = std::list<Entry>;

    enum class Use { drawing, preparing, looking, keeping, gathering };
    struct Job {
        Key key;
        ArtPtr art;
        PixelRect place;
        PixelRect whole;
        /// A step of a zoom, kept for this frame only.
        bool passing = false;
        /// May be painted at half its size for now, and is to be.
        bool mayBeRough = false;
        bool rough = false;
        /// A rough raster that an earlier frame painted stands in for it: it is painted sharp only with time
        /// to spare.
        bool sharpening = false;
        Raster raster;
        double nanoseconds = 0;
        /// The art, or what paints the same on any thread.
        ArtPtr painting;
    };

    bool visit(const ArtPtr& art, const View& view, const PixelRect& area, Use use, StandIns standIns,
               const Visitor& visitor);
    /// Visits the rasters of one view; `zoomed` when it is a step of a zoom, painted for that step alone.
    bool visitView(const ArtPtr& art, const View& view, const PixelRect& area, Use use, bool zoomed,
                   const Visitor& visitor);
    /// The view of the art, kept in rasters, that draws the one asked for best, if one is near enough.
    std::optional<View> standInFor(const View& view) const;
    /// The pixels that all of the art covers in the view, relative to its origin.
    static PixelRect wholeOf(const Art& art, const View& view);
    bool isLarge(const Art& art, const View& view) const;
    /// Null when `prepare` asks for a raster that there is no room for, or when one that is looked for is not
    /// kept.
    const Raster* raster(const ArtPtr& art, const View& view, const PixelRect& place, const PixelRect& whole,
                         Use use);
    /// Whether the entry may make room for a raster of this use.
    bool mayGo(const Entry& entry, Use use) const;
    /// Notes a raster to be painted by `paintGathered`, once.
    void note(const ArtPtr& art, const Key& key, const PixelRect& place, const PixelRect& whole, bool passing,
              bool sharpening = false);
    /// The view and the pixels of a rough raster that stands in for one of `view` at `place`.
    static View roughView(const View& view);
    static PixelRect roughPlace(const PixelRect& place);
    /// Of the jobs that may be rough, the largest that are to be painted at half their size so that the rest
    /// take no longer than `budget` on `threads`.
    std::vector<Job*> roughOnes(std::vector<Job>& jobs, std::chrono::nanoseconds budget,
                                std::size_t threads) const;
    /// Leaves in `jobs` those of the rasters that stand in rough that there is time left to paint sharp
    /// after the rest: at least one a frame, so that a popup that stays faint for long is sharp in the end.
    void keepSharpeningWithin(std::vector<Job>& jobs, std::chrono::nanoseconds budget, std::size_t threads);
    /// Keeps a raster that this frame draws, if the budget allows, or else for the rest of the frame.
    const Raster* add(const ArtPtr& art, const Key& key, Raster raster, Use use, double nanoseconds);
    /// Makes room for `area` pixels; false if there is none.
    bool makeRoom(long area, Use use);
    /// Paints the bands one after another, or on `workers` where there are some.
    static Raster paint(const ArtPtr& art, const View& view, const PixelRect& place, const PixelRect& whole,
                        Workers* workers = nullptr);
    /// The art, or what paints the same on any thread where there is such.
    static ArtPtr painterOf(const ArtPtr& art);
    /// How many bands a raster of the art is painted in, one after another or on several threads.
    static int bandsOf(const Art& art, const PixelRect& place);
    /// Paints one band of the raster, whose pixels are its size already but not yet set.
    static void paintBand(const Art& art, const View& view, Raster& raster, int band, int bands);
    /// Notes what hides what lies beneath, and lets go of pixels that show nothing.
    static void finish(Raster& raster, const PixelRect& whole);
    bool isBeingZoomed(const View& view) const;
    Entries::iterator evict(Entries::iterator entry);

    /// The most recently used comes first.
    Entries entries_;
    std::map<Key, Entries::iterator> index_;
    /// Rasters of art that is being zoomed or turned, or that this frame asks for beyond the budget, for the
    /// rest of the frame; and the views that were zoomed.
    std::map<Key, Raster> passing_;
    std::set<Key> passed_;
    /// The steps of zooms that this frame drew from stand-ins, which are passed once it ends.
    std::vector<Key> stoodIn_;
    std::vector<Job> gathered_;
    /// Rasters at half the size of the view that they stand in for while their own wait, by the key of their
    /// own, and the frame that last drew each. They last for as long as each frame draws them.
    struct RoughRaster {
        Raster raster;
        long drawnIn = 0;
    };
    std::map<Key, RoughRaster> rough_;
    /// Whether this frame has painted sharp one that stood in rough.
    bool sharpenedInFrame_ = false;
    /// Whether what is being visited or gathered may be drawn from those.
    bool roughAllowed_ = false;
    std::set<Key> gatheredKeys_;
    /// Whether `gather` has noted a raster since it was last asked.
    bool missed_ = false;
    /// The views of art asked for in this frame and, sorted, in the one before.
    std::vector<View> seenNow_;
    std::vector<View> seenBefore_;
    long screenArea_ = 0;
    long usedArea_ = 0;
    int framesSinceSweep_ = 0;
    long frame_ = 0;
    std::chrono::steady_clock::time_point preparingUntil_;
    Showing preparing_ = Showing::maybe;
    Workers* preparingOn_ = nullptr;
    /// What painting a raster has taken of late.
    double nanosecondsPerPixel_ = 0;
};

} // namespace sorabi
