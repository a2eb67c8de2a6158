#include "runtime/draw/Renderer.h"

#include "platform/PixelMemory.h"
#include "runtime/ColorTransform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <limits>

namespace sorabi {
namespace {

using Blend = Graphics::Blend;
using Items = std::span<const DrawItem>;
using Clock = std::chrono::steady_clock;

/// How long a frame may spend on rasters for what is hidden.
constexpr auto preparingTime = std::chrono::milliseconds(6);
/// Art beside the screen is rasterised only in what is left of this much from the start of a frame's drawing,
/// so that frames that are slow already are not made slower.
constexpr auto frameTimeForPreparing = std::chrono::milliseconds(12);
/// How long a frame may take with what it readies beneath a cover.
constexpr auto frameTimeForBeneath = std::chrono::milliseconds(24);

/// Art painted straight from this many pixels up is painted in bands of at least so many rows.
constexpr long smallestToBand = 256 * 256;
constexpr int fewestRowsInBand = 64;
constexpr int mostBands = 4;
/// Blends of this many pixels up are shared among the threads. A popup's first frame puts down a couple of
/// hundred pieces of art, most of them smaller than a tenth of the screen.
constexpr long smallestToShare = 256 * 256;
/// A stand-in is sampled smoothly, which takes several times as long as a blend: it is shared out from a
/// smaller size.
constexpr long smallestStandInToShare = 96 * 96;
constexpr int fewestRowsInStandInBand = 24;
/// How many times a frame gathers the rasters it needs and paints them on all threads: once a backdrop is
/// painted, what it hides is known. A cross-fade between two places of layered backdrops, each of which hides
/// part of the one beneath, takes five or so; what is still missing after the last is painted on this thread
/// alone, as the frame is put together.
constexpr int gatherings = 6;
/// A frame's picture is put together in strips of this many rows of the screen, each on one thread, which
/// does all that the frame does to those rows in turn while they are at hand in its cache. The strips lie the
/// same whatever the threads, so that what is sampled in them does too.
constexpr int rowsInStrip = 64;
/// Art in a layer that is fading in and no more opaque than this may be drawn rough for now, which none can
/// tell from sharp.
constexpr double faintest = 0.25;

/// Something done to the pixels inside `area` of `target`, whose first row is row `top` of the screen: the
/// same done row by row as all at once.
struct PixelWork {
    enum class Kind { fill, wash, blend, blendMapped, recolor };
    Kind kind;
    Image* target;
    int top;
    PixelRect area;
    Argb color = 0;
    double alpha = 1;
    Blend mode = Blend::over;
    const Image* source = nullptr;
    int x = 0;
    int y = 0;
    Matrix toTarget{};
    bool padded = false;
    ColorTransform transform{};
};

/// Pixels to paint on, and the place of their corner on the screen.
struct Sheet {
    Image& pixels;
    int x = 0;
    int y = 0;
};

class Painter {
public:
    using FadedLayers = std::vector<Renderer::FadedLayer>;

    /// Faded layers are kept in `faded`, up to `mostFadedArea` pixels in all.
    Painter(Graphics& graphics, RasterCache* cache, std::deque<Image>& sheets, FadedLayers* faded = nullptr,
            long mostFadedArea = 0, Workers* workers = nullptr)
        : graphics_(graphics), cache_(cache), sheets_(sheets), faded_(faded), mostFadedArea_(mostFadedArea),
          workers_(workers)
    {
    }

    /// From here until `putTogether`, the picture's pixels are worked on all at once, strip by strip.
    void startPuttingTogether() { puttingTogether_ = true; }

    /// Does the work kept since `startPuttingTogether`, in strips of the screen on all threads: each does
    /// what falls in its strip in the order asked for, which is all that any pixel needs.
    void putTogether()
    {
        if (pending_.empty())
            return;
        int top = std::numeric_limits<int>::max();
        int bottom = std::numeric_limits<int>::min();
        for (const PixelWork& work : pending_) {
            top = std::min(top, work.top + work.area.y);
            bottom = std::max(bottom, work.top + work.area.bottom());
        }
        const int first = top >= 0 ? top / rowsInStrip : -((rowsInStrip - 1 - top) / rowsInStrip);
        const int strips = (bottom - first * rowsInStrip + rowsInStrip - 1) / rowsInStrip;
        inTurn(strips, [&](int strip) {
            const int stripTop = (first + strip) * rowsInStrip;
            for (const PixelWork& work : pending_) {
                const int from = std::max(work.area.y, stripTop - work.top);
                const int to = std::min(work.area.bottom(), stripTop + rowsInStrip - work.top);
                if (from < to)
                    doWork(work, PixelRect{work.area.x, from, work.area.width, to - from});
            }
        });
        pending_.clear();
    }

    /// Sheets that are not used in a frame are let go, as a fade is drawn over many frames in a row.
    std::size_t sheetsUsed() const { return mostSheetsInUse_; }
    /// Where art was drawn from rasters that stand in for its own, on the screen.
    const Region& approximated() const { return approximated_; }

    void paint(Sheet sheet, const PixelRect& region, Items items)
    {
        for (std::size_t i = 0; i < items.size(); i += 1 + items[i].layerSize) {
            const DrawItem& item = items[i];
            const PixelRect area = item.area.intersected(region);
            if (area.empty())
                continue;
            if (item.layerSize == 0)
                paintArt(sheet, area, item.art, item.matrix, item.alpha, Blend::over);
            else
                paintLayer(sheet, area, item, items.subspan(i + 1, item.layerSize));
        }
    }

    /// Starts from the topmost item above the underlay that hides the whole region, as a backdrop does, or
    /// else from the underlay, or from the background.
    void repaint(Image& screen, const PixelRect& region, Items items, Argb background,
                 Renderer::Underlay* underlay = nullptr)
    {
        const std::size_t beneath = underlay ? underlay->items.size() : 0;
        const auto base = baseOf(region, items.subspan(beneath));
        const Items above = items.subspan(beneath + base.value_or(0));
        const auto veil = veilOf(region, above);
        {
            const Faint faint(*this, veil.has_value());
            if (!base && beneath > 0) {
                paintUnderlay(*underlay, region, items.first(beneath), background);
                blend({screen}, region, underlay->pixels, 0, 0, 1, Blend::copy);
            } else if (!base) {
                work({PixelWork::Kind::fill, &screen, 0, region, background});
            }
            paint({screen}, region, above.first(veil.value_or(0)));
        }
        paint({screen}, region, above.subspan(veil.value_or(0)));
    }

    /// Notes the rasters that `repaint` would paint, painting nothing, so that they can be painted at once on
    /// all threads. Where a backdrop that is still to be painted may hide the rest, it is taken to: once it
    /// is painted, gathering again tells.
    void gather(const PixelRect& region, Items items, const Renderer::Underlay* underlay = nullptr)
    {
        const std::size_t beneath = underlay ? underlay->items.size() : 0;
        const auto base = baseOf(region, items.subspan(beneath), Look::gathering);
        const Items above = items.subspan(beneath + base.value_or(0));
        const auto veil = veilOf(region, above);
        {
            const Faint faint(*this, veil.has_value());
            if (!base && beneath > 0)
                if (const PixelRect missing = missingTiles(*underlay, region); !missing.empty())
                    gather(missing, items.first(beneath));
            gatherItems(region, above.first(veil.value_or(0)));
        }
        gatherItems(region, above.subspan(veil.value_or(0)));
    }

    /// The topmost layer over the whole region that hides it for the most part behind what it holds first, a
    /// colour or a drawing that hides the region, as a cover does as it begins to lift: what lies beneath
    /// shows faintly, if at all.
    std::optional<std::size_t> veilOf(const PixelRect& region, Items items)
    {
        std::optional<std::size_t> veil;
        for (std::size_t i = 0; i < items.size(); i += 1 + items[i].layerSize) {
            const DrawItem& head = items[i];
            if (head.layerSize == 0 || head.art || head.slantedCrop || !head.color.isIdentity() ||
                head.alpha < 1 - faintest || head.area.intersected(region) != region)
                continue;
            const DrawItem& first = items[i + 1];
            if (first.layerSize == 0 && first.alpha == 1 && first.area.intersected(region) == region &&
                hides(first, region, Look::keptOnly))
                veil = i;
        }
        return veil;
    }

    /// While something hides the whole screen, as a stage's cover does before its ending shows, the art
    /// beneath it is rasterised a little at a time, so that the frame in which it lifts need not do it all at
    /// once.
    void prepareBeneath(const PixelRect& screen, Items items, Clock::time_point until)
    {
        if (const auto base = baseOf(screen, items, Look::keptOnly))
            prepare(screen, items.first(*base), until, RasterCache::Showing::next);
    }

    /// Rasterises what lies wholly outside the screen, within `region`.
    void prepareOffscreen(const PixelRect& screen, const PixelRect& region, Items items,
                          Clock::time_point until)
    {
        for (std::size_t i = 0; i < items.size(); i += 1 + items[i].layerSize)
            if (items[i].area.intersected(screen).empty() &&
                !prepare(region, items.subspan(i, 1 + items[i].layerSize), until))
                return;
    }

    /// Keeps the rasters of the items as drawn in this frame, without painting any.
    void keep(Items items)
    {
        for (const DrawItem& item : items)
            if (item.art && !uprightFlatColor(*item.art, item.matrix))
                cache_->keep(item.art, item.matrix,
                             item.area.moved(-int(item.matrix.tx), -int(item.matrix.ty)));
    }

private:
    template <class UnderlayOrConst, class Visit>
    static void eachTile(UnderlayOrConst& underlay, const PixelRect& area, const Visit& visit)
    {
        constexpr int tile = Renderer::Underlay::tile;
        const int columns = (underlay.pixels.width() + tile - 1) / tile;
        for (int row = area.y / tile; row * tile < area.bottom(); ++row)
            for (int column = area.x / tile; column * tile < area.right(); ++column)
                visit(row, column, underlay.painted[std::size_t(row * columns + column)]);
    }

    /// What the region needs of the underlay that it does not hold yet, in whole tiles.
    static PixelRect missingTiles(const Renderer::Underlay& underlay, const PixelRect& region)
    {
        constexpr int tile = Renderer::Underlay::tile;
        const PixelRect screen = underlay.pixels.rect();
        PixelRect missing;
        eachTile(underlay, region.intersected(screen), [&](int row, int column, bool painted) {
            if (!painted)
                missing = missing.united({column * tile, row * tile, tile, tile});
        });
        return missing.intersected(screen);
    }

    /// Paints the tiles of the underlay that the region needs and that it does not hold yet.
    void paintUnderlay(Renderer::Underlay& underlay, const PixelRect& region, Items items, Argb background)
    {
        const PixelRect missing = missingTiles(underlay, region);
        if (missing.empty())
            return;
        // Tiles that hold art drawn from stand-ins are painted again when next needed.
        if (approximating([&] { repaint(underlay.pixels, missing, items, background); }).empty())
            eachTile(underlay, missing,
                     [](int, int, std::vector<bool>::reference painted) { painted = true; });
    }

    void gatherItems(const PixelRect& region, Items items)
    {
        for (std::size_t i = 0; i < items.size(); i += 1 + items[i].layerSize) {
            const DrawItem& item = items[i];
            const PixelRect area = item.area.intersected(region);
            if (area.empty())
                continue;
            if (item.layerSize == 0) {
                gatherArt(area, item.art, item.matrix, Blend::over);
                continue;
            }
            const Items contents = items.subspan(i + 1, item.layerSize);
            const Faint faint(*this, item);
            if (faded_ && item.alpha < 1) {
                if (keptLayer(area, item, contents))
                    continue;
                if (const auto kept = changedLayer(area, item)) {
                    const Renderer::FadedLayer& layer = (*faded_)[*kept];
                    Region changed =
                        changedRegion(layer.contents, DrawList(contents.begin(), contents.end()));
                    for (const PixelRect& rect : layer.approximate.rects())
                        changed.add(rect);
                    for (const PixelRect& rect : changed.rects())
                        if (const PixelRect part = rect.intersected(area); !part.empty())
                            gatherMasked(part, item, contents);
                    continue;
                }
            }
            gatherMasked(area, item, contents);
        }
    }

    void gatherMasked(const PixelRect& area, const DrawItem& head, Items contents)
    {
        gatherItems(area, contents);
        if (head.art)
            gatherArt(area, head.art, head.matrix, Blend::mask);
    }

    void gatherArt(const PixelRect& area, const ArtPtr& art, const Matrix& matrix, Blend mode)
    {
        if (!uprightFlatColor(*art, matrix) || mode != Blend::over)
            cache_->gather(
                art, matrix, area.moved(-int(matrix.tx), -int(matrix.ty)),
                [](const Raster&, const Matrix*) {}, standInsFor(mode), roughFor(mode));
    }

    /// Returns false once the time is up.
    bool prepare(const PixelRect& region, Items items, Clock::time_point until,
                 RasterCache::Showing showing = RasterCache::Showing::maybe)
    {
        for (std::size_t i = 0; i < items.size(); i += 1 + items[i].layerSize) {
            const DrawItem& item = items[i];
            const PixelRect area = item.area.intersected(region);
            if (area.empty())
                continue;
            if (Clock::now() > until)
                return false;
            if (item.art && !uprightFlatColor(*item.art, item.matrix))
                cache_->prepare(item.art, item.matrix, area.moved(-int(item.matrix.tx), -int(item.matrix.ty)),
                                until, showing, workers_);
            if (item.layerSize > 0 && !prepare(area, items.subspan(i + 1, item.layerSize), until, showing))
                return false;
        }
        return true;
    }

    /// Whether telling what hides a place may paint the rasters that it takes. Once a frame is drawn, what it
    /// has not kept is not worth painting to tell: large art that is being zoomed, which the frame painted
    /// afresh, would otherwise be rasterised whole after each frame, pushing out what the next one needs.
    enum class Look { painting, keptOnly, gathering };

    std::optional<std::size_t> baseOf(const PixelRect& region, Items items, Look look = Look::painting)
    {
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < items.size(); i += 1 + items[i].layerSize)
            if (items[i].layerSize == 0 && items[i].alpha == 1 && items[i].area.intersected(region) == region)
                candidates.push_back(i);
        const auto base = std::find_if(candidates.rbegin(), candidates.rend(),
                                       [&](std::size_t i) { return hides(items[i], region, look); });
        return base == candidates.rend() ? std::nullopt : std::optional(*base);
    }

    static std::optional<Argb> uprightFlatColor(const Art& art, const Matrix& matrix)
    {
        return matrix.b == 0 && matrix.c == 0 ? art.flatColor() : std::nullopt;
    }

    bool hides(const DrawItem& item, const PixelRect& region, Look look)
    {
        if (const auto color = uprightFlatColor(*item.art, item.matrix))
            return *color >> 24 == 255;
        const PixelRect wanted = region.moved(-int(item.matrix.tx), -int(item.matrix.ty));
        long hidden = 0;
        const auto count = [&](const Raster& raster, const Matrix* standIn) {
            hidden +=
                (standIn ? opaqueWhereDrawn(raster, *standIn) : raster.opaque).intersected(wanted).area();
        };
        if (look == Look::keptOnly) {
            cache_->visitKept(item.art, item.matrix, wanted, count);
        } else if (look == Look::gathering) {
            // Taken to hide the place until its rasters are painted and tell.
            if (cache_->gather(item.art, item.matrix, wanted, count) == RasterCache::Gathered::missing)
                return true;
        } else {
            cache_->visit(item.art, item.matrix, wanted, count);
        }
        return hidden == wanted.area();
    }

    /// Runs the jobs on the workers where there are some and more than one job, and else one after another.
    void inTurn(int jobs, const std::function<void(int)>& job)
    {
        if (workers_ && jobs > 1)
            workers_->run(std::size_t(jobs), [&](std::size_t index) { job(int(index)); });
        else
            for (int index = 0; index < jobs; ++index)
                job(index);
    }

    /// Does what is done to the area's pixels band by band on all threads, when there are enough of them to
    /// be worth it.
    template <class Band>
    void inBands(const Image& target, const PixelRect& area, const Band& band)
    {
        const PixelRect inside = area.intersected(target.rect());
        const int bands = workers_ && inside.area() >= smallestToShare
                              ? std::min(int(workers_->size()) + 1, inside.height / fewestRowsInBand)
                              : 1;
        if (bands <= 1)
            return band(inside);
        inTurn(bands, [&](int index) { band(inside.band(index, bands)); });
    }

    /// Does the work, or keeps it for `putTogether` while the picture is being put together.
    void work(const PixelWork& work)
    {
        if (puttingTogether_) {
            PixelWork kept = work;
            kept.area = work.area.intersected(work.target->rect());
            if (!kept.area.empty())
                pending_.push_back(kept);
            return;
        }
        if (work.kind != PixelWork::Kind::blendMapped)
            return inBands(*work.target, work.area, [&](const PixelRect& band) { doWork(work, band); });
        // Pixman steps down the rows from the first of each call, so that where a band starts tells a little
        // in what it reads: the bands are the same however many threads there are.
        const PixelRect area = work.area.intersected(work.target->rect());
        const int bands = area.area() >= smallestStandInToShare
                              ? std::clamp(area.height / fewestRowsInStandInBand, 1, mostBands)
                              : 1;
        inTurn(bands, [&](int band) { doWork(work, area.band(band, bands)); });
    }

    void doWork(const PixelWork& work, const PixelRect& area) const
    {
        switch (work.kind) {
        case PixelWork::Kind::fill:
            return work.target->fill(area, work.color);
        case PixelWork::Kind::wash:
            return graphics_.wash(*work.target, area, work.color, work.alpha);
        case PixelWork::Kind::blend:
            return graphics_.blend(*work.target, area, *work.source, work.x, work.y, work.alpha, work.mode);
        case PixelWork::Kind::blendMapped:
            return graphics_.blendMapped(*work.target, area, *work.source, work.toTarget, work.alpha,
                                         work.mode, work.padded);
        case PixelWork::Kind::recolor:
            return work.transform.apply(*work.target, area);
        }
    }

    /// Whether work kept for `putTogether` reads or changes the pixels.
    bool pendingUses(const Image& pixels) const
    {
        return std::ranges::any_of(pending_, [&](const PixelWork& work) {
            return work.target == &pixels || work.source == &pixels;
        });
    }

    /// What has to be done at once, and not strip by strip: what is kept until then is done first.
    struct AtOnce {
        explicit AtOnce(Painter& painter) : painter(painter), was(painter.puttingTogether_)
        {
            painter.putTogether();
            painter.puttingTogether_ = false;
        }
        ~AtOnce() { painter.puttingTogether_ = was; }
        AtOnce(const AtOnce&) = delete;
        AtOnce& operator=(const AtOnce&) = delete;

        Painter& painter;
        bool was;
    };

    void blend(Sheet target, const PixelRect& area, const Image& source, int x, int y, double alpha,
               Blend mode)
    {
        if (mode == Blend::mask ||
            !area.intersected(target.pixels.rect()).intersected(source.rect().moved(x, y)).empty())
            work({PixelWork::Kind::blend, &target.pixels, target.y, area, 0, alpha, mode, &source, x, y});
    }

    void put(Sheet sheet, const PixelRect& area, const Sheet& source, double alpha, Blend mode)
    {
        blend(sheet, area.moved(-sheet.x, -sheet.y), source.pixels, source.x - sheet.x, source.y - sheet.y,
              alpha, mode);
    }

    void paintArt(Sheet sheet, const PixelRect& area, const ArtPtr& art, const Matrix& matrix, double alpha,
                  Blend mode)
    {
        if (const auto color = uprightFlatColor(*art, matrix); color && mode == Blend::over)
            return work({PixelWork::Kind::wash, &sheet.pixels, sheet.y, area.moved(-sheet.x, -sheet.y),
                         *color, alpha});

        const int originX = int(matrix.tx);
        const int originY = int(matrix.ty);
        const PixelRect wanted = area.moved(-originX, -originY);
        const auto putDown = [&](const Raster& raster, const Matrix* standIn) {
            if (standIn)
                return putDownStandIn(sheet, wanted, originX, originY, raster, *standIn, alpha, mode);
            const PixelRect part = raster.place.intersected(wanted);
            const bool replaces =
                mode == Blend::over && alpha == 1 && raster.opaque.intersected(part) == part;
            const int x = originX - sheet.x;
            const int y = originY - sheet.y;
            blend(sheet, part.moved(x, y), raster.pixels, raster.place.x + x, raster.place.y + y, alpha,
                  replaces ? Blend::copy : mode);
        };
        if (!cache_ || !cache_->visit(art, matrix, wanted, putDown, standInsFor(mode), roughFor(mode)))
            paintAfresh(sheet, area, *art, matrix, alpha, mode);
    }

    /// A mask must cut exactly along its own edges; what is put down may be drawn from a stand-in.
    static RasterCache::StandIns standInsFor(Blend mode)
    {
        return mode == Blend::mask ? RasterCache::StandIns::refused : RasterCache::StandIns::allowed;
    }

    RasterCache::Rough roughFor(Blend mode) const
    {
        return faint_ && mode != Blend::mask ? RasterCache::Rough::allowed : RasterCache::Rough::refused;
    }

    /// While a layer that is fading in is faint, or what lies beneath a veil, what is in it may be drawn
    /// rough, for as long as this lasts.
    struct Faint {
        Faint(Painter& painter, bool faint)
            : painter(painter),
              was(std::exchange(painter.faint_, painter.faint_ || (painter.faded_ && faint)))
        {
        }
        Faint(Painter& painter, const DrawItem& head) : Faint(painter, head.alpha <= faintest) {}
        ~Faint() { painter.faint_ = was; }
        Faint(const Faint&) = delete;
        Faint& operator=(const Faint&) = delete;

        Painter& painter;
        bool was;
    };

    /// Whether a raster laid by `toView` is only stretched, and not turned or flipped.
    static bool upright(const Matrix& toView)
    {
        return toView.b == 0 && toView.c == 0 && toView.a > 0 && toView.d > 0;
    }

    /// The pixels, relative to the art's origin, that a raster laid by `toView` covers: upright, each pixel
    /// goes to the raster in which its centre falls, so that tiles share out the pixels between them.
    static PixelRect whereDrawn(const PixelRect& place, const Matrix& toView)
    {
        if (!upright(toView)) {
            const PixelRect around = PixelRect::around(toView.apply(toRect(place)));
            return {around.x - 1, around.y - 1, around.width + 2, around.height + 2};
        }
        const auto edge = [](int pixel, double scale) { return int(std::ceil(pixel * scale - 0.5)); };
        const int left = edge(place.x, toView.a);
        const int top = edge(place.y, toView.d);
        return {left, top, edge(place.right(), toView.a) - left, edge(place.bottom(), toView.d) - top};
    }

    /// The part of the raster's opaque pixels that stays opaque when it stands in: where every pixel blended
    /// into the one drawn is opaque.
    static PixelRect opaqueWhereDrawn(const Raster& raster, const Matrix& toView)
    {
        const PixelRect& opaque = raster.opaque;
        if (opaque.empty() || !upright(toView))
            return {};
        const int left = int(std::ceil((opaque.x + 0.5) * toView.a - 0.5));
        const int top = int(std::ceil((opaque.y + 0.5) * toView.d - 0.5));
        const int right = int(std::floor((opaque.right() - 0.5) * toView.a - 0.5)) + 1;
        const int bottom = int(std::floor((opaque.bottom() - 0.5) * toView.d - 0.5)) + 1;
        if (right <= left || bottom <= top)
            return {};
        // Of the pixels near a tile's edge, it draws only those that are its own.
        return PixelRect{left, top, right - left, bottom - top}.intersected(whereDrawn(raster.place, toView));
    }

    static Rect toRect(const PixelRect& rect)
    {
        return {double(rect.x), double(rect.y), double(rect.width), double(rect.height)};
    }

    void putDownStandIn(Sheet sheet, const PixelRect& wanted, int originX, int originY, const Raster& raster,
                        const Matrix& toView, double alpha, Blend mode)
    {
        const PixelRect part = whereDrawn(raster.place, toView).intersected(wanted);
        if (part.empty())
            return;
        const int x = originX - sheet.x;
        const int y = originY - sheet.y;
        const Matrix toSheet = Matrix::translation({double(x), double(y)}) * toView *
                               Matrix::translation({double(raster.place.x), double(raster.place.y)});
        PixelWork mapped{PixelWork::Kind::blendMapped,
                         &sheet.pixels,
                         sheet.y,
                         part.moved(x, y),
                         0,
                         alpha,
                         mode,
                         &raster.pixels};
        mapped.toTarget = toSheet;
        mapped.padded = upright(toView);
        work(mapped);
        // The pixels on the edge of what it covers may have been left out, or drawn over by its neighbour.
        const PixelRect margin{part.x - 1, part.y - 1, part.width + 2, part.height + 2};
        approximated_.add(margin.intersected(wanted).moved(originX, originY));
    }

    /// Does the painting, and returns where it drew from stand-ins, which is noted for the frame as well.
    template <class Painting>
    Region approximating(const Painting& painting)
    {
        Region outer = std::exchange(approximated_, {});
        painting();
        Region inner = std::exchange(approximated_, std::move(outer));
        for (const PixelRect& rect : inner.rects())
            approximated_.add(rect);
        return inner;
    }

    void paintAfresh(Sheet sheet, const PixelRect& area, const Art& art, const Matrix& matrix, double alpha,
                     Blend mode)
    {
        const AtOnce atOnce(*this);
        // Large art that is being zoomed or turned is painted in bands, on all threads. Cairo's edges differ
        // a little where a band ends, so the bands are the same however many threads there are.
        if (art.paintsOnAnyThread() && area.area() >= smallestToBand) {
            const int bands = std::min(mostBands, area.height / fewestRowsInBand);
            if (bands > 1) {
                inTurn(bands, [&](int band) {
                    const PixelRect part = area.band(band, bands);
                    Image pixels(part.width, part.height);
                    art.paint(pixels, Matrix::translation({double(-part.x), double(-part.y)}) * matrix);
                    put(sheet, part, {pixels, part.x, part.y}, alpha, mode);
                });
                return;
            }
        }
        const Lease lease(*this, area);
        art.paint(lease.pixels, Matrix::translation({double(-area.x), double(-area.y)}) * matrix);
        put(sheet, area, {lease.pixels, area.x, area.y}, alpha, mode);
    }

    void paintLayer(Sheet sheet, const PixelRect& area, const DrawItem& head, Items contents)
    {
        const Faint faint(*this, head);
        const bool fading = faded_ && head.alpha < 1;
        if (fading) {
            if (Renderer::FadedLayer* kept = keptLayer(area, head, contents)) {
                kept->used = true;
                return put(sheet, area, {kept->pixels, area.x, area.y}, head.alpha, Blend::over);
            }
            if (const auto kept = changedLayer(area, head)) {
                repaintKeptLayer(*kept, contents);
                Renderer::FadedLayer& layer = (*faded_)[*kept];
                return put(sheet, area, {layer.pixels, area.x, area.y}, head.alpha, Blend::over);
            }
            recycleKeptLayer(area);
        }
        const Lease lease(*this, area);
        Image& pixels = lease.pixels;
        const Sheet layer{pixels, area.x, area.y};
        Region approximate = approximating([&] { paintMasked(layer, area, head, contents); });
        if (!head.color.isIdentity()) {
            PixelWork recolor{PixelWork::Kind::recolor, &pixels, area.y, pixels.rect()};
            recolor.transform = head.color;
            work(recolor);
        }
        put(sheet, area, layer, head.alpha, Blend::over);
        if (fading && fadedArea() + area.area() <= mostFadedArea_) {
            // The kept layers move as they are added to.
            putTogether();
            faded_->push_back({head, DrawList(contents.begin(), contents.end()), area});
            std::swap(faded_->back().pixels, pixels);
            faded_->back().approximate = std::move(approximate);
        }
    }

    /// A layer's contents within `area`, cut to its mask and its slanted crop, before its colour and alpha.
    void paintMasked(const Sheet& layer, const PixelRect& area, const DrawItem& head, Items contents)
    {
        paint(layer, area, contents);
        if (head.art)
            paintArt(layer, area, head.art, head.matrix, 1, Blend::mask);
        if (head.slantedCrop)
            paintAfresh(layer, area, *graphics_.rectangle(*head.slantedCrop, 0xffffffff), head.matrix, 1,
                        Blend::mask);
    }

    Renderer::FadedLayer* keptLayer(const PixelRect& area, const DrawItem& head, Items contents)
    {
        const auto same = [&](const Renderer::FadedLayer& kept) {
            return kept.area == area && kept.approximate.empty() && kept.head.art == head.art &&
                   kept.head.matrix == head.matrix && kept.head.color == head.color &&
                   kept.head.slantedCrop == head.slantedCrop && std::ranges::equal(kept.contents, contents);
        };
        const auto kept = std::ranges::find_if(*faded_, same);
        return kept == faded_->end() ? nullptr : &*kept;
    }

    /// The picture that the last frame kept of the layer, whose contents have changed since, if it can be
    /// brought up to date where they did: a fade of a popup in which something small moves.
    std::optional<std::size_t> changedLayer(const PixelRect& area, const DrawItem& head) const
    {
        const auto like = [&](const Renderer::FadedLayer& kept) {
            return !kept.used && kept.area == area && kept.head.art == head.art &&
                   kept.head.matrix == head.matrix && kept.head.color == head.color &&
                   head.color.isIdentity() && kept.head.slantedCrop == head.slantedCrop;
        };
        const auto kept = std::ranges::find_if(*faded_, like);
        return kept == faded_->end() ? std::nullopt : std::optional(std::size_t(kept - faded_->begin()));
    }

    /// Repaints the kept picture where the contents changed, and keeps the rasters of the rest, which the
    /// layer is drawn from again once its fade ends.
    void repaintKeptLayer(std::size_t index, Items contents)
    {
        Renderer::FadedLayer& kept = (*faded_)[index];
        kept.used = true;
        Region changed = changedRegion(kept.contents, DrawList(contents.begin(), contents.end()));
        for (const PixelRect& rect : kept.approximate.rects())
            changed.add(rect);
        kept.contents.assign(contents.begin(), contents.end());
        // The layers inside may be kept too, and the list of kept layers grow.
        const DrawItem head = kept.head;
        const PixelRect area = kept.area;
        putTogether(); // what was kept of the picture until now may read the layer's pixels, which move
        Image pixels = std::move(kept.pixels);
        const Sheet layer{pixels, area.x, area.y};
        Region approximate = approximating([&] {
            for (const PixelRect& rect : changed.rects()) {
                const PixelRect part = rect.intersected(area);
                if (part.empty())
                    continue;
                work({PixelWork::Kind::fill, &pixels, area.y, part.moved(-area.x, -area.y)});
                paintMasked(layer, part, head, contents);
            }
        });
        putTogether();
        (*faded_)[index].pixels = std::move(pixels);
        (*faded_)[index].approximate = std::move(approximate);
        keep(contents);
    }

    /// The picture of a layer of this area whose contents have changed becomes the next sheet to lease, so
    /// that a fade holds no more memory than one sheet of its size.
    void recycleKeptLayer(const PixelRect& area)
    {
        const auto stale = std::ranges::find_if(
            *faded_, [&](const Renderer::FadedLayer& kept) { return !kept.used && kept.area == area; });
        if (stale == faded_->end())
            return;
        if (sheetsInUse_ == sheets_.size())
            sheets_.emplace_back();
        putTogether();
        std::swap(sheets_[sheetsInUse_], stale->pixels);
        stale->area = {};
    }

    long fadedArea() const
    {
        long area = 0;
        for (const Renderer::FadedLayer& kept : *faded_)
            area += kept.area.area();
        return area;
    }

    /// A clear sheet of the area's size from those kept for layers, for as long as the lease lasts. Memory
    /// asked for anew is cleared by the system page by page, which takes longer than painting a fade; a
    /// large sheet is cleared on all threads, so that they share the cost of its fresh pages.
    struct Lease {
        Lease(Painter& painter, const PixelRect& area) : painter(painter), pixels(painter.take())
        {
            pixels.reshape(area.width, area.height);
            painter.work({PixelWork::Kind::fill, &pixels, area.y, pixels.rect()});
        }
        ~Lease() { --painter.sheetsInUse_; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        Painter& painter;
        Image& pixels;
    };

    Image& take()
    {
        if (sheetsInUse_ == sheets_.size())
            sheets_.emplace_back();
        // A sheet let go of in this frame may be leased again, and so take another size.
        if (pendingUses(sheets_[sheetsInUse_]))
            putTogether();
        mostSheetsInUse_ = std::max(mostSheetsInUse_, sheetsInUse_ + 1);
        return sheets_[sheetsInUse_++];
    }

    Graphics& graphics_;
    RasterCache* cache_;
    std::deque<Image>& sheets_;
    FadedLayers* faded_;
    long mostFadedArea_;
    Workers* workers_;
    std::size_t sheetsInUse_ = 0;
    std::size_t mostSheetsInUse_ = 0;
    Region approximated_;
    bool faint_ = false;
    bool puttingTogether_ = false;
    std::vector<PixelWork> pending_;
};

/// How many items from the bottom the lists share, counting whole items only: a layer with its contents.
std::size_t sharedBottom(const DrawList& before, const DrawList& after)
{
    std::size_t i = 0;
    while (i < before.size() && i + before[i].layerSize < after.size()) {
        const auto end = std::ptrdiff_t(i + 1 + before[i].layerSize);
        if (before[i].layerSize != after[i].layerSize ||
            !std::equal(before.begin() + std::ptrdiff_t(i), before.begin() + end,
                        after.begin() + std::ptrdiff_t(i)))
            break;
        i += 1 + before[i].layerSize;
    }
    return i;
}

} // namespace

void Renderer::keepUnderlay(std::size_t steady)
{
    // It goes as deep as the list has stayed the same in each of the last frames, so that something low that
    // moves now and then, beneath things that move all the time, does not have it painted again and again.
    std::shift_right(underlay_.steady.begin(), underlay_.steady.end(), 1);
    underlay_.steady.front() = steady;
    const std::size_t depth = std::ranges::min(underlay_.steady);
    if (steady >= underlay_.items.size() && depth <= underlay_.items.size())
        return;
    underlay_.items.assign(shown_.begin(), shown_.begin() + std::ptrdiff_t(depth));
    if (depth > 0 && underlay_.pixels.rect() != screen_.rect())
        underlay_.pixels = Image(screen_.width(), screen_.height());
    const auto tiles = [](int pixels) { return std::size_t((pixels + Underlay::tile - 1) / Underlay::tile); };
    underlay_.painted.assign(tiles(screen_.width()) * tiles(screen_.height()), false);
}

Region Renderer::update(const DisplayObject& root, const Matrix& toPixels, const PixelRect& viewport,
                        Argb background)
{
    const auto start = Clock::now();
    DrawList list = flatten(root, toPixels, viewport, Precision::snapped);
    Region changed = changedRegion(shown_, list);
    // What the last frame drew from stand-ins is drawn again, from its own rasters once it is still.
    const Region approximated = std::exchange(approximated_, {});
    for (const PixelRect& rect : approximated.rects())
        changed.add(rect.intersected(viewport));
    const std::size_t steady = sharedBottom(shown_, list);
    if (screen_.rect() != viewport || background_ != background) {
        screen_ = Image(viewport.width, viewport.height);
        underlay_ = {};
        cache_.setScreenArea(viewport.area());
        // About what a busy frame lets go of and asks for again: the steps of zooms and the layers of fades.
        pixelMemory::setSpareLimit(std::size_t(viewport.area()) * sizeof(Argb) * 3 / 2);
        background_ = background;
        changed = viewport;
    }
    shown_ = std::move(list);
    keepUnderlay(steady);
    // Enough for a whole screen's popup that fades in over a stage, and a fade within it.
    Painter painter(graphics_, &cache_, sheets_, &faded_, 2 * viewport.area(), &workers_);
    if (!changed.empty()) {
        for (FadedLayer& kept : faded_)
            kept.used = false;
        // The rasters that the frame needs and the cache does not keep, as a new scene's or a result popup's
        // first frame needs many, are painted on all threads before the frame is put together on this one.
        const auto gathering = Clock::now();
        for (int round = 0; round < gatherings && workers_.size() > 0; ++round) {
            for (const PixelRect& rect : changed.rects())
                painter.gather(rect, shown_, &underlay_);
            if (!cache_.paintGathered(workers_, gatheringTime_ - (Clock::now() - gathering)))
                break;
        }
        painter.startPuttingTogether();
        for (const PixelRect& rect : changed.rects())
            painter.repaint(screen_, rect, shown_, background, &underlay_);
        painter.putTogether();
        std::erase_if(faded_, [](const FadedLayer& kept) { return !kept.used; });
        // The cache sees the underlay's art used as if it were drawn: what it keeps, and how it tells a zoom
        // from art shown at two sizes, stay as they would be without the underlay.
        painter.keep(underlay_.items);
        sheets_.resize(painter.sheetsUsed());
        approximated_ = painter.approximated();
        cache_.endFrame();
    }
    // A frame that has taken long already leaves the rest for the next.
    painter.prepareBeneath(viewport, shown_,
                           std::min(Clock::now() + preparingTime, start + frameTimeForBeneath));
    // Then, in the frame's spare time, the art that lies up to a screen to its left or right, where stages
    // keep their other places: the place that a stage cuts to costs its first frame no more than any other.
    const auto until = start + frameTimeForPreparing;
    const PixelRect around{viewport.x - viewport.width, viewport.y, 3 * viewport.width, viewport.height};
    if (!changed.empty() && Clock::now() < until)
        painter.prepareOffscreen(viewport, around, flatten(root, toPixels, around, Precision::snapped),
                                 until);
    return changed;
}

void Renderer::drawOnce(Graphics& graphics, Image& target, const DisplayObject& object,
                        const Matrix& toPixels, const ArtForAnyThread& readied)
{
    DrawList list = flatten(object, toPixels, target.rect(), Precision::exact);
    for (DrawItem& item : list)
        if (const auto found = item.art ? readied.find(item.art.get()) : readied.end();
            found != readied.end())
            item.art = found->second;
    std::deque<Image> sheets;
    Painter(graphics, nullptr, sheets).paint({target}, target.rect(), list);
}

} // namespace sorabi
