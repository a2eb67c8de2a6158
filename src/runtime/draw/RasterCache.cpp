#include "runtime/draw/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

namespace sorabi {
namespace {

using Clock = std::chrono::steady_clock;

/// What the scenes reuse. The heaviest play scenes, layered backdrops behind puppets with a popup over them,
/// come back to about ten screens' worth of rasters; with less, their frames paint much of that again, the
/// more so on a dense screen.
constexpr long budgetInScreens = 10;
constexpr long smallestScreenArea = 640 * 1120;
/// Art that covers more than this share of a screen is cut into tiles of the smaller share.
constexpr double largeShare = 1.0 / 4;
constexpr double tileShare = 1.0 / 6;
/// What an entry weighs besides its pixels, in pixels.
constexpr long bookkeeping = 64;
constexpr int framesBetweenSweeps = 24;
/// Rasters from this many pixels up tell how long painting takes; in smaller ones, setting up counts for
/// more.
constexpr long sizeToTime = 128 * 128;
/// Rasters from this many pixels up are painted in bands of at least so many rows.
constexpr long smallestToBand = 256 * 256;
constexpr int fewestRowsInBand = 128;
constexpr int mostBands = 4;
/// A rough raster is painted at this share of its view's size.
constexpr double roughScale = 0.5;
/// How many steps of zooms are remembered, to tell one that comes back.
constexpr std::size_t mostPassed = 4096;
/// How far a raster may be shrunk or stretched to stand in for a step of a zoom. Shrunk, it stays sharp;
/// stretched, it blurs, which shows sooner on the thin lines of small art than on a backdrop's broad shapes.
struct Stretch {
    double least, most;
};
constexpr Stretch smallArtStretch{0.75, 1.1};
constexpr Stretch largeArtStretch{0.6, 1.2};

/// How much the linear map shrinks and stretches at most: its singular values, the smaller first.
std::pair<double, double> stretches(const Matrix& m)
{
    const double e = (m.a + m.d) / 2;
    const double f = (m.a - m.d) / 2;
    const double g = (m.b + m.c) / 2;
    const double h = (m.b - m.c) / 2;
    const double q = std::hypot(e, h);
    const double r = std::hypot(f, g);
    return {std::abs(q - r), q + r};
}

constexpr auto isOpaque = [](Argb pixel) { return pixel >> 24 == 255; };

/// Nearly the largest rectangle of opaque pixels within `core`, which lies in the raster, in blocks of eight
/// pixels a side that are opaque all over: for each row of blocks, the columns stand as bars as tall as the
/// opaque blocks that run up from it, and the largest rectangle under the bars is found with a stack of those
/// that still rise.
PixelRect largestOpaque(const Raster& raster, const PixelRect& core)
{
    constexpr int block = 8;
    const int columns = (core.width + block - 1) / block;
    std::vector<int> heights(std::size_t(columns), 0);
    std::vector<char> opaque(std::size_t(columns), 1);
    std::vector<int> rising;
    PixelRect best;
    for (int top = core.y; top < core.bottom(); top += block) {
        const int bottom = std::min(top + block, core.bottom());
        std::ranges::fill(opaque, char{1});
        for (int y = top; y < bottom; ++y) {
            const auto row =
                raster.pixels.row(y - raster.place.y).subspan(core.x - raster.place.x, core.width);
            for (int column = 0; column < columns; ++column)
                if (opaque[std::size_t(column)])
                    opaque[std::size_t(column)] = std::ranges::all_of(
                        row.subspan(std::size_t(column * block),
                                    std::size_t(std::min(block, core.width - column * block))),
                        isOpaque);
        }
        for (int column = 0; column < columns; ++column) {
            int& height = heights[std::size_t(column)];
            height = opaque[std::size_t(column)] ? height + bottom - top : 0;
        }
        rising.clear();
        for (int column = 0; column <= columns; ++column) {
            const int height = column < columns ? heights[std::size_t(column)] : 0;
            while (!rising.empty() && heights[std::size_t(rising.back())] >= height) {
                const int tallest = heights[std::size_t(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : (rising.back() + 1) * block;
                const int right = std::min(column * block, core.width);
                if (long(tallest) * (right - left) > best.area())
                    best = {core.x + left, bottom - tallest, right - left, tallest};
            }
            rising.push_back(column);
        }
    }
    if (best.empty())
        return best;
    // Then out to the pixel, where the blocks on its edges were not opaque all over.
    const auto opaqueRun = [&](int x, int y, int width, int height) {
        for (int row = y; row < y + height; ++row)
            if (!std::ranges::all_of(raster.pixels.row(row - raster.place.y)
                                         .subspan(std::size_t(x - raster.place.x), std::size_t(width)),
                                     isOpaque))
                return false;
        return true;
    };
    for (int step = 0; step < block && best.x > core.x && opaqueRun(best.x - 1, best.y, 1, best.height);
         ++step)
        best = {best.x - 1, best.y, best.width + 1, best.height};
    for (int step = 0;
         step < block && best.right() < core.right() && opaqueRun(best.right(), best.y, 1, best.height);
         ++step)
        best.width += 1;
    for (int step = 0; step < block && best.y > core.y && opaqueRun(best.x, best.y - 1, best.width, 1);
         ++step)
        best = {best.x, best.y - 1, best.width, best.height + 1};
    for (int step = 0;
         step < block && best.bottom() < core.bottom() && opaqueRun(best.x, best.bottom(), best.width, 1);
         ++step)
        best.height += 1;
    return best;
}

/// Whether at least three quarters of a grid of pixels spread over `core` are opaque, as they are in a
/// backdrop with a window or a margin, and not in most figures and props.
bool mostlyOpaque(const Raster& raster, const PixelRect& core)
{
    constexpr int samples = 16;
    int opaque = 0;
    for (int row = 0; row < samples; ++row)
        for (int column = 0; column < samples; ++column) {
            const int x = core.x + (2 * column + 1) * core.width / (2 * samples);
            const int y = core.y + (2 * row + 1) * core.height / (2 * samples);
            opaque += isOpaque(raster.pixels.row(y - raster.place.y)[std::size_t(x - raster.place.x)]);
        }
    return 4 * opaque >= 3 * samples * samples;
}

/// What the raster hides of whatever is beneath it: all of it but the soft edge of the whole art where all
/// of that is opaque, as most of a backdrop is, or else, where most of it is, its largest opaque part. A
/// drawing's bounds may lie well beyond what it paints, as a stroke's do, and a tile at its edge is then
/// opaque all but that margin.
PixelRect opaquePart(const Raster& raster, const PixelRect& whole)
{
    constexpr int edge = 4;
    const PixelRect inside{whole.x + edge, whole.y + edge, whole.width - 2 * edge, whole.height - 2 * edge};
    const PixelRect core = inside.intersected(raster.place);
    for (int y = core.y; y < core.bottom(); ++y) {
        const auto row = raster.pixels.row(y - raster.place.y).subspan(core.x - raster.place.x, core.width);
        if (!std::ranges::all_of(row, isOpaque))
            return mostlyOpaque(raster, core) ? largestOpaque(raster, core) : PixelRect{};
    }
    return core;
}

long weight(const Raster& raster)
{
    return raster.pixels.rect().area() + bookkeeping;
}

} // namespace

void RasterCache::setScreenArea(long pixels)
{
    *this = {};
    screenArea_ = std::max(pixels, smallestScreenArea);
}

bool RasterCache::visit(const ArtPtr& art, const Matrix& matrix, const PixelRect& area,
                        const Visitor& visitor, StandIns standIns, Rough rough)
{
    const View view{art.get(), matrix.a, matrix.b, matrix.c, matrix.d};
    seenNow_.push_back(view);
    roughAllowed_ = rough == Rough::allowed;
    const bool visited = visit(art, view, area, Use::drawing, standIns, visitor);
    roughAllowed_ = false;
    return visited;
}

void RasterCache::visitKept(const ArtPtr& art, const Matrix& matrix, const PixelRect& area,
                            const Visitor& visitor)
{
    visit(art, {art.get(), matrix.a, matrix.b, matrix.c, matrix.d}, area, Use::looking, StandIns::refused,
          visitor);
}

void RasterCache::keep(const ArtPtr& art, const Matrix& matrix, const PixelRect& area)
{
    const View view{art.get(), matrix.a, matrix.b, matrix.c, matrix.d};
    seenNow_.push_back(view);
    visit(art, view, area, Use::keeping, StandIns::refused, [](const Raster&, const Matrix*) {});
}

void RasterCache::prepare(const ArtPtr& art, const Matrix& matrix, const PixelRect& area,
                          std::chrono::steady_clock::time_point until, Showing showing, Workers* workers)
{
    preparingUntil_ = until;
    preparing_ = showing;
    // What shows next is wanted soon, and all of it; what may be shown, a little at a time.
    preparingOn_ = showing == Showing::next ? workers : nullptr;
    const View view{art.get(), matrix.a, matrix.b, matrix.c, matrix.d};
    if (!isBeingZoomed(view))
        visit(art, view, area, Use::preparing, StandIns::refused, [](const Raster&, const Matrix*) {});
    preparingOn_ = nullptr;
}

RasterCache::Gathered RasterCache::gather(const ArtPtr& art, const Matrix& matrix, const PixelRect& area,
                                          const Visitor& visitor, StandIns standIns, Rough rough)
{
    missed_ = false;
    roughAllowed_ = rough == Rough::allowed;
    const bool visited = visit(art, {art.get(), matrix.a, matrix.b, matrix.c, matrix.d}, area, Use::gathering,
                               standIns, visitor);
    roughAllowed_ = false;
    if (!visited)
        return Gathered::afresh;
    return std::exchange(missed_, false) ? Gathered::missing : Gathered::kept;
}

void RasterCache::note(const ArtPtr& art, const Key& key, const PixelRect& place, const PixelRect& whole,
                       bool passing, bool sharpening)
{
    // What stands in rough is drawn this frame whether or not there is time for its own.
    missed_ = missed_ || !sharpening;
    if (gatheredKeys_.insert(key).second) {
        gathered_.push_back({key, art, place, whole, passing, roughAllowed_ && !passing && !sharpening});
        gathered_.back().sharpening = sharpening;
    }
}

std::vector<RasterCache::Job*> RasterCache::roughOnes(std::vector<Job>& jobs, std::chrono::nanoseconds budget,
                                                      std::size_t threads) const
{
    // By what rasters have taken of late; until some have been painted, there is nothing to go by.
    if (nanosecondsPerPixel_ <= 0)
        return {};
    const auto cost = [&](const Job& job) { return nanosecondsPerPixel_ * double(job.place.area()); };
    double left = 0;
    std::vector<Job*> mayBeRough;
    for (Job& job : jobs) {
        if (job.sharpening)
            continue;
        left += cost(job);
        if (job.mayBeRough)
            mayBeRough.push_back(&job);
    }
    const double allowed = double(budget.count()) * double(threads);
    std::ranges::stable_sort(mayBeRough, std::greater{}, [](const Job* job) { return job->place.area(); });
    // One at least is painted sharp, so that a popup that stays faint for long is sharp in the end.
    std::vector<Job*> rough;
    for (std::size_t i = 0; i + 1 < mayBeRough.size() && left > allowed; ++i) {
        rough.push_back(mayBeRough[i]);
        left -= cost(*mayBeRough[i]) * (1 - roughScale * roughScale);
    }
    return rough;
}

void RasterCache::keepSharpeningWithin(std::vector<Job>& jobs, std::chrono::nanoseconds budget,
                                       std::size_t threads)
{
    const auto cost = [&](const Job& job) {
        return nanosecondsPerPixel_ * double(job.place.area()) * (job.rough ? roughScale * roughScale : 1);
    };
    double left = double(budget.count()) * double(threads);
    std::vector<Job*> sharpening;
    for (Job& job : jobs) {
        if (job.sharpening)
            sharpening.push_back(&job);
        else
            left -= cost(job);
    }
    // The smallest first, so that as many are sharp as there is time for.
    std::ranges::stable_sort(sharpening, {}, [](const Job* job) { return job->place.area(); });
    for (Job* job : sharpening) {
        const bool first = !std::exchange(sharpenedInFrame_, true);
        if (!first && (nanosecondsPerPixel_ <= 0 || cost(*job) > left))
            break;
        left -= cost(*job);
        job->sharpening = false;
    }
    std::erase_if(jobs, [](const Job& job) { return job.sharpening; });
}

bool RasterCache::paintGathered(Workers& workers, std::chrono::nanoseconds budget)
{
    if (gathered_.empty())
        return false;
    std::vector<Job> jobs = std::exchange(gathered_, {});
    gatheredKeys_.clear();
    for (Job* job : roughOnes(jobs, budget, workers.size() + 1))
        job->rough = true;
    keepSharpeningWithin(jobs, budget, workers.size() + 1);
    if (jobs.empty())
        return false;
    // The largest first, so that the threads finish together; what may only be painted on this thread
    // is painted once the rest is.
    // A large raster is painted in bands, so that one of art that takes long, as a stage's photo does, is
    // shared out too.
    struct Band {
        Job* job;
        int band;
        int bands;
        /// How many threads may paint its art at once with what the art keeps.
        std::size_t atOnce;
        long area() const { return job->raster.place.area() / bands; }
    };
    // Room is made before the new pixels are taken, not as each is kept: a frame that comes to a new place
    // would otherwise hold the old place's rasters and all of the new at once, half as much again as the
    // budget, and the pixels let go are taken again at once where the sizes match.
    long wanted = 0;
    for (const Job& job : jobs)
        if (!job.rough && !job.passing)
            wanted += job.place.area() + bookkeeping;
    makeRoom(wanted, Use::drawing);
    std::vector<Band> shared;
    std::vector<Job*> own;
    for (Job& job : jobs) {
        job.raster.place = job.rough ? roughPlace(job.place) : job.place;
        job.raster.pixels.reshape(job.raster.place.width, job.raster.place.height);
        job.painting = painterOf(job.art);
        if (!job.painting->paintsOnAnyThread()) {
            own.push_back(&job);
            continue;
        }
        const int bands = bandsOf(*job.painting, job.raster.place);
        const std::size_t atOnce = job.painting->readyForThreads();
        for (int band = 0; band < bands; ++band)
            shared.push_back({&job, band, bands, atOnce});
    }
    std::ranges::stable_sort(shared, std::greater{}, &Band::area);
    // A thread that paints art along with others may have to make what it needs of it anew, which for a
    // drawing means reading it again, one drawing at a time: a new place whose largest drawing came first,
    // band after band, had the threads take turns reading it. They paint other art meanwhile instead.
    spreadApart(
        shared, workers.size() + 1, [](const Band& band) { return band.job->painting.get(); },
        [](const Band& band) { return band.atOnce; });
    std::mutex timing;
    const auto paintJob = [&](Job& job, int band, int bands) {
        const auto before = Clock::now();
        paintBand(*job.painting, job.rough ? roughView(job.key.view) : job.key.view, job.raster, band, bands);
        const double nanoseconds = std::chrono::duration<double, std::nano>(Clock::now() - before).count();
        const std::scoped_lock lock(timing);
        job.nanoseconds += nanoseconds;
    };
    workers.run(shared.size(),
                [&](std::size_t i) { paintJob(*shared[i].job, shared[i].band, shared[i].bands); });
    for (Job* job : own)
        paintJob(*job, 0, 1);
    // Telling what a raster hides, and whether it shows anything at all, reads each of its pixels.
    workers.run(jobs.size(), [&](std::size_t i) {
        Job& job = jobs[i];
        if (!job.rough)
            finish(job.raster, job.whole);
        else if (job.raster.pixels.isBlank()) // a rough one stands in, and so hides nothing beneath
            job.raster.pixels = {};
    });
    for (Job& job : jobs) {
        if (job.rough) {
            rough_.insert_or_assign(job.key, RoughRaster{std::move(job.raster), frame_});
            continue;
        }
        rough_.erase(job.key);
        if (job.passing) {
            passed_.insert(job.key);
            passing_.emplace(job.key, std::move(job.raster));
        } else {
            add(job.art, job.key, std::move(job.raster), Use::drawing, job.nanoseconds);
        }
    }
    return true;
}

ArtPtr RasterCache::painterOf(const ArtPtr& art)
{
    if (art->paintsOnAnyThread())
        return art;
    ArtPtr readied = art->forAnyThread();
    return readied ? readied : art;
}

RasterCache::View RasterCache::roughView(const View& view)
{
    return {view.art, view.a * roughScale, view.b * roughScale, view.c * roughScale, view.d * roughScale};
}

PixelRect RasterCache::roughPlace(const PixelRect& place)
{
    const auto down = [](int pixel) { return int(std::floor(pixel * roughScale)); };
    const auto up = [](int pixel) { return int(std::ceil(pixel * roughScale)); };
    return {down(place.x), down(place.y), up(place.right()) - down(place.x),
            up(place.bottom()) - down(place.y)};
}

bool RasterCache::visit(const ArtPtr& art, const View& view, const PixelRect& area, Use use,
                        StandIns standIns, const Visitor& visitor)
{
    const bool zoomed = use != Use::looking && use != Use::keeping && isBeingZoomed(view);
    if (!zoomed || standIns == StandIns::refused)
        return visitView(art, view, area, use, zoomed, visitor);
    // A zoom that comes back to a size, as one that pulses does, has that size's own rasters from then on;
    // but not large art turned, as a sunburst that spins round and round is, whose tiles for every angle
    // would not fit.
    const PixelRect whole = wholeOf(*art, view);
    const Key step{view, whole.x, whole.y};
    const bool largeAndTurned = isLarge(*art, view) && (view.b != 0 || view.c != 0);
    if (passed_.contains(step) && !largeAndTurned)
        return visitView(art, view, area, use, false, visitor);
    if (use == Use::drawing)
        stoodIn_.push_back(step);
    if (const auto near = standInFor(view)) {
        if (*near == view)
            return visitView(art, view, area, use, false, visitor);
        const Matrix toView = Matrix{view.a, view.b, view.c, view.d, 0, 0} *
                              *Matrix{near->a, near->b, near->c, near->d, 0, 0}.inverted();
        const PixelRect needed = PixelRect::around(toView.inverted()->apply(
            Rect{double(area.x), double(area.y), double(area.width), double(area.height)}));
        // A pixel drawn from a stand-in blends the four nearest to where it falls.
        const PixelRect withNeighbours{needed.x - 1, needed.y - 1, needed.width + 2, needed.height + 2};
        return visitView(art, *near, withNeighbours, use, false,
                         [&](const Raster& raster, const Matrix*) { visitor(raster, &toView); });
    }
    // With none near enough, this view is kept to stand in for the next steps; but tiles stand in only
    // upright, so large art that is turned is painted straight.
    return visitView(art, view, area, use, largeAndTurned, visitor);
}

std::optional<RasterCache::View> RasterCache::standInFor(const View& view) const
{
    const Matrix wanted{view.a, view.b, view.c, view.d, 0, 0};
    const bool upright = view.b == 0 && view.c == 0;
    const bool large = isLarge(*view.art, view);
    constexpr double anything = -std::numeric_limits<double>::infinity();
    std::optional<View> best;
    double bestCost = std::numeric_limits<double>::infinity();
    const View* last = nullptr;
    for (auto found =
             index_.lower_bound(Key{View{view.art, anything, anything, anything, anything},
                                    std::numeric_limits<int>::min(), std::numeric_limits<int>::min()});
         found != index_.end() && found->first.view.art == view.art; ++found) {
        // What is only prepared is there or not by how much time frames had to spare; what stands in must
        // not hang on that.
        const View& kept = found->first.view;
        if ((last && kept == *last) || found->second->art.expired() || found->second->prepared)
            continue;
        last = &kept;
        if (kept == view)
            return view;
        const auto inverse = Matrix{kept.a, kept.b, kept.c, kept.d, 0, 0}.inverted();
        if (!inverse)
            continue;
        const Matrix toView = wanted * *inverse;
        // Tiles meet without a seam only when they are stretched upright.
        if ((large || isLarge(*view.art, kept)) &&
            !(upright && kept.b == 0 && kept.c == 0 && toView.a > 0 && toView.d > 0))
            continue;
        const auto [least, most] = stretches(toView);
        const Stretch allowed = large || isLarge(*view.art, kept) ? largeArtStretch : smallArtStretch;
        if (least < allowed.least || most > allowed.most)
            continue;
        // Shrinking is the better of the two.
        const double cost = 2 * std::max(0.0, std::log(most)) + std::max(0.0, -std::log(least));
        if (cost < bestCost) {
            bestCost = cost;
            best = kept;
        }
    }
    return best;
}

PixelRect RasterCache::wholeOf(const Art& art, const View& view)
{
    return PixelRect::around(Matrix{view.a, view.b, view.c, view.d}.apply(art.bounds()));
}

bool RasterCache::isLarge(const Art& art, const View& view) const
{
    // By the pixels that the art covers at the view's size, whatever its angle: a raster of it turned is
    // larger by its corners alone, and one kept whole stands in for the next steps of a turn, as tiles
    // cannot.
    const Rect bounds = art.bounds();
    const double area = bounds.width * bounds.height * std::abs(view.a * view.d - view.b * view.c);
    return area > double(screenArea_) * largeShare;
}

bool RasterCache::visitView(const ArtPtr& art, const View& view, const PixelRect& area, Use use, bool zoomed,
                            const Visitor& visitor)
{
    const auto visitIfMade = [&](const Raster* raster) {
        if (raster)
            visitor(*raster, nullptr);
    };
    const PixelRect whole = wholeOf(*art, view);
    // Where a rough raster stands in for the one at `place`, that is drawn, and the raster itself is gathered
    // to be painted once there is time; or else the raster itself.
    const auto visitPlace = [&](const PixelRect& place) {
        const Key key{view, place.x, place.y};
        if (roughAllowed_ && (use == Use::drawing || use == Use::gathering) && !index_.contains(key))
            if (const auto rough = rough_.find(key); rough != rough_.end()) {
                static constexpr Matrix fromRough{1 / roughScale, 0, 0, 1 / roughScale, 0, 0};
                if (use == Use::gathering) {
                    note(art, key, place, whole, false, true);
                } else {
                    rough->second.drawnIn = frame_;
                    visitor(rough->second.raster, &fromRough);
                }
                return;
            }
        visitIfMade(raster(art, view, place, whole, use));
    };
    if (!isLarge(*art, view)) {
        // A raster of each step of a zoom would push out the rasters that are used again, so it is kept for
        // this frame only, unless the zoom comes back to it, as one that pulses does.
        const Key key{view, whole.x, whole.y};
        if (const auto passing = passing_.find(key); passing != passing_.end())
            visitor(passing->second, nullptr);
        else if (use == Use::looking || use == Use::keeping)
            visitIfMade(raster(art, view, whole, whole, use));
        else if (zoomed && !index_.contains(key) && !passed_.contains(key)) {
            if (use == Use::gathering) {
                note(art, key, whole, whole, true);
            } else {
                passed_.insert(key);
                visitor(passing_.emplace(key, paint(art, view, whole, whole)).first->second, nullptr);
            }
        } else
            visitPlace(whole);
        return true;
    }

    const int side = int(std::sqrt(double(screenArea_) * tileShare));
    const PixelRect wanted = area.intersected(whole);
    const int firstTop = wanted.y - (wanted.y - whole.y) % side;
    const int firstLeft = wanted.x - (wanted.x - whole.x) % side;
    // Art that is shown at two sizes, as a stage is in its result popup's photo, is not being zoomed when
    // the frame before drew it at only one of them: the size that the cache holds tiles of is a known one.
    if (use != Use::looking && use != Use::keeping && zoomed &&
        !index_.contains(Key{view, firstLeft, firstTop}))
        return false;
    for (int top = firstTop; top < wanted.bottom(); top += side)
        for (int left = firstLeft; left < wanted.right(); left += side) {
            // A large backdrop's tiles take long on a dense screen, and the rest wait for the next frame.
            if (use == Use::preparing && Clock::now() > preparingUntil_)
                return true;
            visitPlace(PixelRect{left, top, side, side}.intersected(whole));
        }
    return true;
}

const Raster* RasterCache::raster(const ArtPtr& art, const View& view, const PixelRect& place,
                                  const PixelRect& whole, Use use)
{
    const Key key{view, place.x, place.y};
    if (const auto found = index_.find(key); found != index_.end()) {
        if (!found->second->art.expired()) {
            // What is only prepared keeps its place, so that it goes before what was drawn since.
            Entry& entry = *found->second;
            if (use == Use::looking)
                return &entry.raster;
            if (use != Use::preparing) {
                entries_.splice(entries_.begin(), entries_, found->second);
                entry.drawnIn = frame_;
            }
            entry.prepared = use == Use::preparing;
            return &entry.raster;
        }
        evict(found->second); // new art at a dead one's address
    }
    if (const auto passing = passing_.find(key); passing != passing_.end())
        return &passing->second;
    if (use == Use::looking || use == Use::keeping)
        return nullptr;
    if (use == Use::gathering) {
        note(art, key, place, whole, false);
        return nullptr;
    }

    // What is prepared waits for a frame with the time to paint it, by what rasters have taken of late.
    Workers* const workers = use == Use::preparing ? preparingOn_ : nullptr;
    const int threads = workers ? std::min(bandsOf(*painterOf(art), place), int(workers->size()) + 1) : 1;
    if (use == Use::preparing && Clock::now() + std::chrono::duration<double, std::nano>(
                                                    nanosecondsPerPixel_ * double(place.area()) / threads) >
                                     preparingUntil_)
        return nullptr;

    if (!makeRoom(place.area(), use)) {
        if (use == Use::preparing)
            return nullptr;
        return &passing_.emplace(key, paint(art, view, place, whole)).first->second;
    }
    const auto before = Clock::now();
    Raster painted = paint(art, view, place, whole, workers);
    // What painting takes on one thread, as the gathered rasters tell it.
    return add(art, key, std::move(painted), use,
               std::chrono::duration<double, std::nano>(Clock::now() - before).count() * threads);
}

bool RasterCache::makeRoom(long area, Use use)
{
    // The least recently drawn goes first, but never one that this frame has drawn: a scene that wants a
    // little more than the budget would otherwise push out each raster just before it is wanted again, and
    // paint them all in every frame. What is prepared takes the room only of what no recent frame has drawn.
    const auto full = [&] { return usedArea_ + area > budgetInScreens * screenArea_; };
    for (auto entry = entries_.end(); full() && entry != entries_.begin();) {
        --entry;
        if (mayGo(*entry, use))
            entry = evict(entry);
    }
    return !full();
}

const Raster* RasterCache::add(const ArtPtr& art, const Key& key, Raster raster, Use use, double nanoseconds)
{
    const long area = raster.place.area();
    if (use == Use::drawing && !makeRoom(area, use))
        return &passing_.insert_or_assign(key, std::move(raster)).first->second;
    if (area >= sizeToTime)
        nanosecondsPerPixel_ += (nanoseconds / double(area) - nanosecondsPerPixel_) / 4;
    usedArea_ += weight(raster);
    entries_.push_front(
        {key, art, std::move(raster), use == Use::drawing ? frame_ : -1, use == Use::preparing});
    index_[key] = entries_.begin();
    return &entries_.front().raster;
}

bool RasterCache::mayGo(const Entry& entry, Use use) const
{
    // `prepare` runs once a frame has been drawn and ended. What it readies is not pushed out by more of it,
    // nor what a frame drew of late, as things that blink or take turns are; but what a cover over the whole
    // screen hides now is not what shows when it lifts, as the place beneath it is.
    if (use == Use::preparing)
        return entry.drawnIn < frame_ - (preparing_ == Showing::next ? 1 : framesBetweenSweeps) &&
               !entry.prepared;
    return entry.drawnIn < frame_;
}

Raster RasterCache::paint(const ArtPtr& art, const View& view, const PixelRect& place, const PixelRect& whole,
                          Workers* workers)
{
    Raster raster{Image(), place};
    raster.pixels.reshape(place.width, place.height);
    // In the same bands as on the workers, which tell in its edges.
    const ArtPtr painting = painterOf(art);
    const int bands = bandsOf(*painting, place);
    if (workers && bands > 1)
        workers->run(std::size_t(bands),
                     [&](std::size_t band) { paintBand(*painting, view, raster, int(band), bands); });
    else
        for (int band = 0; band < bands; ++band)
            paintBand(*painting, view, raster, band, bands);
    finish(raster, whole);
    return raster;
}

int RasterCache::bandsOf(const Art& art, const PixelRect& place)
{
    if (!art.paintsOnAnyThread() || place.area() < smallestToBand)
        return 1;
    return std::clamp(place.height / fewestRowsInBand, 1, mostBands);
}

void RasterCache::paintBand(const Art& art, const View& view, Raster& raster, int band, int bands)
{
    // The pixels are set by the band that paints them, on its own thread, as fresh pages take a while.
    const PixelRect& place = raster.place;
    if (bands == 1) {
        raster.pixels.fill(raster.pixels.rect(), 0);
        art.paint(raster.pixels, {view.a, view.b, view.c, view.d, double(-place.x), double(-place.y)});
        return;
    }
    // Cairo's edges differ a little where a band ends, so a raster has the same bands wherever it is painted.
    const PixelRect rows = raster.pixels.rect().band(band, bands);
    Image part(rows.width, rows.height);
    art.paint(part, {view.a, view.b, view.c, view.d, double(-place.x), double(-place.y - rows.y)});
    for (int y = rows.y; y < rows.bottom(); ++y)
        std::ranges::copy(part.row(y - rows.y), raster.pixels.row(y).begin());
}

void RasterCache::finish(Raster& raster, const PixelRect& whole)
{
    raster.opaque = opaquePart(raster, whole);
    if (raster.pixels.isBlank())
        raster.pixels = {};
}

void RasterCache::endFrame()
{
    // A rough raster is painted once, and drawn in each frame that wants it until its own is there.
    std::erase_if(rough_, [&](const auto& rough) { return rough.second.drawnIn != frame_; });
    sharpenedInFrame_ = false;
    ++frame_;
    passing_.clear();
    if (passed_.size() > mostPassed)
        passed_.clear();
    passed_.insert(stoodIn_.begin(), stoodIn_.end());
    stoodIn_.clear();
    seenBefore_ = std::exchange(seenNow_, {});
    std::ranges::sort(seenBefore_);
    if (++framesSinceSweep_ < framesBetweenSweeps)
        return;
    framesSinceSweep_ = 0;
    for (auto entry = entries_.begin(); entry != entries_.end();)
        entry = entry->art.expired() ? evict(entry) : std::next(entry);
}

bool RasterCache::isBeingZoomed(const View& view) const
{
    const auto sameArt = std::ranges::equal_range(seenBefore_, view.art, {}, &View::art);
    return !sameArt.empty() && !std::ranges::binary_search(sameArt, view);
}

RasterCache::Entries::iterator RasterCache::evict(Entries::iterator entry)
{
    usedArea_ -= weight(entry->raster);
    index_.erase(entry->key);
    return entries_.erase(entry);
}

} // namespace sorabi
