/*
 * Checks what RasterCache keeps, repaints and lets go, mostly by counting calls to the paint
 * methods of small test arts. Art is drawn with visit, or gathered and then painted by
 * paintGathered, or prepared ahead of being shown; endFrame closes a frame and so decides what
 * counts as recently drawn. Most expected numbers follow from a budget of ten screens, set through
 * setScreenArea, and from the 400-pixel squares that Scene hands out. Other tests use larger art
 * that is cut into tiles, or art shown at changing sizes and angles.
 */
#include "runtime/draw/RasterCache.h"

#include "platform/PixelMemory.h"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <span>

namespace sorabi {
namespace {

// Ten screens are 7,168,000 pixels. A square of side 400 takes 160,000, so 44 take 7,040,000 and a
// 45th would go over. Changing this or `side` changes the counts expected below.
constexpr long screen = 640 * 1120;
/// Small enough to be kept whole; ten screens hold 44 of them.
constexpr int side = 400;

/// A square that counts how often it is turned into pixels.
class CountedArt : public Art {
public:
    // The counter is a plain int held by reference, so it must outlive the art, and this class
    // must not claim to paint on any thread as WeighingArt does.
    explicit CountedArt(int& paints) : paints_(paints) {}
    Rect bounds() const override { return {0, 0, side, side}; }
    void paint(Image& target, const Matrix&) const override
    {
        ++paints_;
        target.fill(target.rect(), 0xff0000ff);
    }

private:
    int& paints_;
};

// The arts refer to this object's own `paints`, so a Scene has to stay where it was made. A copy's
// arts would go on counting into the first one.
struct Scene {
    explicit Scene(int count)
    {
        cache.setScreenArea(screen);
        for (int i = 0; i < count; ++i)
            arts.push_back(std::make_shared<CountedArt>(paints));
    }

    /// Draws the pieces from `first` on, and returns how many were painted afresh.
    int frame(std::size_t first = 0)
    {
        // Starting again from zero makes the result this frame's count alone. Work done outside
        // `frame` must reset the counter itself, as several tests do.
        paints = 0;
        for (std::size_t i = first; i < arts.size(); ++i)
            cache.visit(arts[i], Matrix{}, PixelRect{0, 0, side, side}, [](const Raster&, const Matrix*) {});
        // Without this call the next draw would still belong to the same frame, and the budget
        // could not tell old rasters from those in use.
        cache.endFrame();
        return paints;
    }

    RasterCache cache;
    int paints = 0;
    std::vector<ArtPtr> arts;
};

TEST(RasterCache, AFrameThatWantsMoreThanTheBudgetRepaintsOnlyTheExcess)
{
    Scene scene(50);
    EXPECT_EQ(scene.frame(), 50);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(scene.frame(), 6) << "the rasters kept must not be pushed out by the ones that do not fit";
    // Pieces 0 to 43 were kept. Drawing 6 to 49 finds 38 of them and paints the last six, which
    // can then take the room of pieces 0 to 5.
    EXPECT_EQ(scene.frame(6), 6);
    EXPECT_EQ(scene.frame(6), 0) << "once the frame wants no more than fits, it paints nothing";
}

TEST(RasterCache, PreparingTakesOnlyTheRoomOfWhatNoRecentFrameDrew)
{
    // Fifty-four pieces are the 44 that fill the budget, drawn from index 10 on, and ten more at
    // the front that can be kept only if others go.
    Scene scene(54);
    const auto prepareFirstTen = [&] {
        scene.paints = 0;
        for (std::size_t i = 0; i < 10; ++i)
            scene.cache.prepare(scene.arts[i], Matrix{}, PixelRect{0, 0, side, side});
        return scene.paints;
    };
    EXPECT_EQ(scene.frame(10), 44);
    EXPECT_EQ(prepareFirstTen(), 0) << "every raster kept was drawn in the last frame";
    EXPECT_EQ(scene.frame(10), 0);

    // These frames draw pieces 20 to 53 and leave 10 to 19 undrawn long enough to stop counting as
    // recent. Their room is what the ten prepared pieces then take.
    for (int frame = 0; frame < 24; ++frame)
        EXPECT_EQ(scene.frame(20), 0);
    EXPECT_EQ(prepareFirstTen(), 10);
    EXPECT_EQ(scene.frame(20), 0) << "what the last frame drew is still there";
    scene.paints = 0;
    for (std::size_t i = 0; i < 10; ++i)
        scene.cache.visit(scene.arts[i], Matrix{}, PixelRect{0, 0, side, side},
                          [](const Raster&, const Matrix*) {});
    EXPECT_EQ(scene.paints, 0) << "what was prepared is there when it is shown";
}

TEST(RasterCache, WhatShowsNextTakesTheRoomOfAllThatTheLastFrameDidNotDraw)
{
    Scene scene(54);
    const auto prepareFirstTen = [&](RasterCache::Showing showing) {
        scene.paints = 0;
        for (std::size_t i = 0; i < 10; ++i)
            scene.cache.prepare(scene.arts[i], Matrix{}, PixelRect{0, 0, side, side},
                                std::chrono::steady_clock::time_point::max(), showing);
        return scene.paints;
    };
    // This fills the budget with pieces 10 to 53. The next frame draws 30 to 53, so 10 to 29 are
    // kept but undrawn for a single frame, and that is what `maybe` and `next` judge differently.
    EXPECT_EQ(scene.frame(10), 44);
    // A cover comes over the place, hiding all but the last 24 pieces.
    EXPECT_EQ(scene.frame(30), 0);
    EXPECT_EQ(prepareFirstTen(RasterCache::Showing::maybe), 0) << "the place was drawn a frame ago";
    EXPECT_EQ(prepareFirstTen(RasterCache::Showing::next), 10) << "the place beneath the cover shows next";
    // The cover lifts on the place that was beneath it.
    scene.paints = 0;
    // Ten prepared pieces and the 24 of the cover's frame make 34, well within the 44 that fit, so
    // a repaint here would mean that the wrong rasters were let go.
    for (std::size_t i = 0; i < scene.arts.size(); ++i)
        if (i < 10 || i >= 30)
            scene.cache.visit(scene.arts[i], Matrix{}, PixelRect{0, 0, side, side},
                              [](const Raster&, const Matrix*) {});
    scene.cache.endFrame();
    EXPECT_EQ(scene.paints, 0) << "what the cover's frame drew and what was prepared are both kept";
}

TEST(RasterCache, LargeArtShownAtTwoSizesIsNotTakenForAZoom)
{
    // A backdrop, and its picture at half the size in a photo that one frame draws alone, as a popup whose
    // fade is kept does; the backdrop's size comes back to the tiles that were kept of it.
    struct Backdrop : Art {
        Rect bounds() const override { return {0, 0, 900, 900}; }
        void paint(Image& target, const Matrix&) const override
        {
            ++paints;
            target.fill(target.rect(), 0xff0000ff);
        }
        // Paint is const, so the count has to be mutable. It goes up once for each tile painted,
        // not once for each frame, and is therefore compared with earlier readings.
        mutable int paints = 0;
    };
    RasterCache cache;
    cache.setScreenArea(screen);
    const auto backdrop = std::make_shared<Backdrop>();
    const Matrix whole;
    const Matrix half = Matrix::scaling(0.5, 0.5);
    const auto draw = [&](const Matrix& matrix) {
        // The result tells whether the cache drew the art at all, which is separate from whether
        // anything was painted for it.
        const bool drawn =
            cache.visit(backdrop, matrix, PixelRect{0, 0, 900, 900}, [](const Raster&, const Matrix*) {});
        cache.endFrame();
        return drawn;
    };
    EXPECT_TRUE(draw(whole));
    EXPECT_TRUE(draw(whole));
    // Read before the half size is drawn, so that the later comparisons can tell the tiles of the
    // full size from what the smaller one adds.
    const int tiles = backdrop->paints;
    EXPECT_TRUE(draw(half)) << "a size too far from the one kept to stand in for it is kept in its turn";
    const int both = backdrop->paints;
    EXPECT_GT(both, tiles);
    EXPECT_TRUE(draw(whole));
    EXPECT_EQ(backdrop->paints, both) << "its tiles are drawn from the cache";
}

TEST(RasterCache, ATileHidesWhatItsOpaquePixelsCoverThoughTheArtsBoundsReachFurther)
{
    // Large art, cut into tiles, whose bounds reach 20 pixels beyond what it paints, as a stroke's do; and
    // the same with a hole through it, as a backdrop with a window has.
    struct Cover : Art {
        // An empty hole gives a window of no size, so the same class serves as the solid cover
        // too.
        explicit Cover(PixelRect hole) : hole(hole) {}
        Rect bounds() const override { return {0, 0, 1200, 1200}; }
        void paint(Image& target, const Matrix& toPixels) const override
        {
            const PixelRect painted = PixelRect::around(toPixels.apply(Rect{20, 20, 1160, 1160}));
            target.fill(painted, 0xff0000ff);
            const Rect window{double(hole.x), double(hole.y), double(hole.width), double(hole.height)};
            // The window has to replace the opaque pixels beneath it. Alpha 0x80 blended over them
            // would leave them opaque, and there would be no hole to find.
            target.fill(PixelRect::around(toPixels.apply(window)).intersected(target.rect()), 0x80ffffff);
        }
        PixelRect hole;
    };
    const PixelRect painted{20, 20, 1160, 1160};
    for (const PixelRect& hole : {PixelRect{}, PixelRect{500, 300, 200, 150}}) {
        RasterCache cache;
        cache.setScreenArea(screen);
        long hidden = 0;
        int tiles = 0;
        cache.visit(std::make_shared<Cover>(hole), Matrix{}, PixelRect{0, 0, 1200, 1200},
                    [&](const Raster& raster, const Matrix*) {
                        ++tiles;
                        // Cutting a rectangle to the painted area leaves it unchanged only if it
                        // already lies inside, so this tests containment. With the identity
                        // matrix, art and view coordinates are the same.
                        EXPECT_EQ(raster.opaque.intersected(painted), raster.opaque)
                            << "a tile claims to hide what it does not paint";
                        EXPECT_TRUE(raster.opaque.intersected(hole).empty())
                            << "a tile claims to hide what shows through its hole";
                        hidden += raster.opaque.area();
                    });
        EXPECT_GT(tiles, 1);
        // Without a hole the areas must add up to exactly 1160 by 1160, or 1,345,600. With one, a
        // tile that the hole touches has just one rectangle to report and may lose more than the
        // hole's own area, so half is asked for.
        if (hole.empty())
            EXPECT_EQ(hidden, painted.area()) << "the tiles at the edges hide all that they paint";
        else
            EXPECT_GT(hidden, painted.area() / 2) << "the tiles around the hole hide most of the rest";
    }
}

TEST(RasterCache, AStepOfAZoomIsDrawnFromARasterKeptAtASizeNearItsOwn)
{
    Scene scene(1);
    const ArtPtr& art = scene.arts.front();
    struct Drawn {
        int paints;
        std::optional<Matrix> standIn;
    };
    const auto draw = [&](double scale, RasterCache::StandIns standIns = RasterCache::StandIns::allowed) {
        scene.paints = 0;
        std::optional<Matrix> standIn;
        scene.cache.visit(
            art, Matrix::scaling(scale, scale), PixelRect{0, 0, side, side},
            [&](const Raster&, const Matrix* toView) {
                // A matrix is passed when a raster kept for another size is drawn instead; null
                // means that the raster was made for this one.
                if (toView)
                    standIn = *toView;
            },
            standIns);
        scene.cache.endFrame();
        return Drawn{scene.paints, standIn};
    };
    EXPECT_EQ(draw(0.5).paints, 1);
    EXPECT_EQ(draw(0.5).paints, 0);
    // The kept raster is at 0.5, so showing it at 0.55 stretches it by 0.55 / 0.5 = 1.1. Asking
    // for the same size again is what earns that size its own raster.
    const Drawn step = draw(0.55);
    EXPECT_EQ(step.paints, 0);
    ASSERT_TRUE(step.standIn);
    EXPECT_DOUBLE_EQ(step.standIn->a, 1.1) << "the raster is stretched to the step's size";
    EXPECT_EQ(draw(0.55).paints, 1) << "once the zoom stops, its own raster is painted";
    EXPECT_EQ(draw(0.6).paints, 0) << "either kept size can stand in";

    // The 0.6 step was never painted, so the nearest kept size is 0.55, and 0.8 / 0.55 is about
    // 1.45. From 0.8 to 0.85 is only about 1.06, which is near enough.
    const Drawn far = draw(0.8);
    EXPECT_EQ(far.paints, 1) << "a size too far from any kept is painted";
    EXPECT_FALSE(far.standIn);
    EXPECT_EQ(draw(0.85).paints, 0) << "and kept, to stand in for the next steps";
    EXPECT_EQ(draw(0.9, RasterCache::StandIns::refused).paints, 1) << "a mask is painted at every step";

    // The first 0.82 borrows a kept raster. The second comes after a frame at 0.8, so the sizes
    // that were asked for must be remembered across other sizes, not just from the frame before.
    EXPECT_TRUE(draw(0.82).standIn);
    EXPECT_EQ(draw(0.8).paints, 0);
    const Drawn again = draw(0.82);
    EXPECT_FALSE(again.standIn)
        << "a zoom that comes back to a size, as a pulse does, has that size's own raster";
    EXPECT_EQ(again.paints, 1);
}

TEST(RasterCache, ArtThatTurnsIsDrawnFromARasterKeptOfItOrIfTooLargeForOnePaintedStraightAtEveryAngle)
{
    const auto turned = [](double degrees, double scale) {
        const double radians = degrees * std::numbers::pi / 180;
        return Matrix{scale * std::cos(radians),
                      scale * std::sin(radians),
                      -scale * std::sin(radians),
                      scale * std::cos(radians),
                      0,
                      0};
    };
    // A square that fills a quarter of the screen but for a little, whose corners, turned, reach further.
    Scene scene(1);
    const auto drawAt = [&](double degrees) {
        scene.paints = 0;
        bool stoodIn = false;
        // The view must hold the whole turned square, or clipping would change the result. At 45
        // degrees its corners span about -283 to 283 across and 0 to 566 down, inside -300 to 600.
        scene.cache.visit(scene.arts.front(), turned(degrees, 1), PixelRect{-300, -300, 900, 900},
                          [&](const Raster&, const Matrix* toView) { stoodIn = stoodIn || toView; });
        scene.cache.endFrame();
        return std::pair{scene.paints, stoodIn};
    };
    EXPECT_EQ(drawAt(40), std::pair(1, false));
    EXPECT_EQ(drawAt(45), std::pair(0, true)) << "the next step of the turn stands in";

    // A sunburst twice the screen's width that spins round and round, by the same steps each time.
    struct Sunburst : Art {
        Rect bounds() const override { return {-640, -640, 1280, 1280}; }
        void paint(Image& target, const Matrix&) const override { target.fill(target.rect(), 0xffffcc00); }
    };
    const auto sunburst = std::make_shared<Sunburst>();
    const auto drawSunburstAt = [&](double degrees) {
        const bool visited = scene.cache.visit(sunburst, turned(degrees, 1), PixelRect{-320, -560, 640, 1120},
                                               [](const Raster&, const Matrix*) {});
        scene.cache.endFrame();
        return visited;
    };
    EXPECT_TRUE(drawSunburstAt(10)) << "still, it is drawn from tiles";
    // The second round repeats the same angles on purpose. Coming back to a size earns small art
    // its own raster, as in the zoom test, but must not do so for large art that turns.
    for (int round = 0; round < 2; ++round)
        for (double degrees : {20, 30, 40})
            EXPECT_FALSE(drawSunburstAt(degrees))
                << "round " << round << ", " << degrees
                << " degrees: its tiles for every angle would not fit, and do not stand in";
}

TEST(RasterCache, GatheredRastersArePaintedOnceAndKeptAsIfDrawn)
{
    Scene scene(50);
    Workers workers(2);
    // The second pass still finds every raster missing, since nothing is painted until
    // paintGathered, and it must not queue the pieces again.
    for (int pass = 0; pass < 2; ++pass)
        for (const ArtPtr& art : scene.arts)
            EXPECT_EQ(scene.cache.gather(art, Matrix{}, PixelRect{0, 0, side, side},
                                         [](const Raster&, const Matrix*) {}),
                      RasterCache::Gathered::missing);
    EXPECT_EQ(scene.paints, 0) << "gathering paints nothing";
    EXPECT_TRUE(scene.cache.paintGathered(workers));
    EXPECT_EQ(scene.paints, 50) << "each once, though gathered twice";
    // False means that nothing gathered was left to paint, which is what lets a caller loop until
    // the work is done.
    EXPECT_FALSE(scene.cache.paintGathered(workers));
    // All 50 are held through this frame although 44 fit. Its endFrame brings the cache back to
    // the budget, hence the six repaints in the next one.
    EXPECT_EQ(scene.frame(), 0) << "the frame draws them all, those beyond the budget too";
    EXPECT_EQ(scene.frame(), 6) << "which are kept for that frame only";
}

TEST(RasterCache, WhatStandsInRoughIsPaintedOnceAndMadeSharpOneAfterAnotherWhileItWaits)
{
    // Some rasters painted first tell how long painting takes; then a faint popup of eight pieces, with no
    // time to spare in any frame.
    Scene scene(9);
    Workers workers(2);
    // The argument is the first index, not a count: this paints the ninth piece alone and leaves
    // the eight of the popup unkept.
    scene.frame(8);
    const std::span popup(scene.arts.data(), 8);
    const auto faintFrame = [&] {
        scene.paints = 0;
        for (const ArtPtr& art : popup)
            scene.cache.gather(
                art, Matrix{}, PixelRect{0, 0, side, side}, [](const Raster&, const Matrix*) {},
                RasterCache::StandIns::allowed, RasterCache::Rough::allowed);
        // Painting is asked for until none is left. The zero duration leaves no time for sharp
        // rasters, yet one is still made in each frame, so the popup cannot stay rough for ever.
        while (scene.cache.paintGathered(workers, std::chrono::nanoseconds{0})) {
        }
        int rough = 0;
        for (const ArtPtr& art : popup)
            scene.cache.visit(
                art, Matrix{}, PixelRect{0, 0, side, side},
                [&](const Raster&, const Matrix* standIn) { rough += standIn != nullptr; },
                RasterCache::StandIns::allowed, RasterCache::Rough::allowed);
        // The frame must end between rounds, since the one sharp raster is granted per frame.
        scene.cache.endFrame();
        return std::pair{scene.paints, rough};
    };
    EXPECT_EQ(faintFrame(), std::pair(8, 7)) << "all but one are painted rough at first";
    // After the first frame seven pieces are rough. Seven more frames sharpen one each, counting
    // down from 6 to 0, which makes 15 paints in all for eight pieces.
    for (int waiting = 6; waiting >= 0; --waiting)
        EXPECT_EQ(faintFrame(), std::pair(1, waiting)) << "each frame paints one sharp, and none rough again";
    EXPECT_EQ(faintFrame(), std::pair(0, 0));
}

/// A square painted on any thread, which notes the most pixel memory in use while any of it is painted.
class WeighingArt : public Art {
public:
    explicit WeighingArt(std::atomic<std::size_t>& most) : most_(most) {}
    Rect bounds() const override { return {0, 0, side, side}; }
    bool paintsOnAnyThread() const override { return true; }
    void paint(Image& target, const Matrix&) const override
    {
        const std::size_t now = pixelMemory::usage().inUse;
        // Threads race to raise the maximum. A failed exchange reloads `seen`, so the loop ends
        // once this value is stored or another thread has stored one at least as large.
        for (std::size_t seen = most_; seen < now && !most_.compare_exchange_weak(seen, now);) {
        }
        target.fill(target.rect(), 0xff0000ff);
    }

private:
    std::atomic<std::size_t>& most_;
};

TEST(RasterCache, AFrameThatComesToANewPlaceLetsTheOldOneGoBeforeItsPixelsAreTaken)
{
    constexpr int fit = 44; // ten screens
    // Declared before the scene so that it is destroyed after the arts that refer to it.
    std::atomic<std::size_t> most = 0;
    Scene scene(0);
    for (int i = 0; i < 2 * fit; ++i)
        scene.arts.push_back(std::make_shared<WeighingArt>(most));
    Workers workers(2);
    const auto gatherFrom = [&](int first) {
        for (int i = first; i < first + fit; ++i)
            scene.cache.gather(scene.arts[i], Matrix{}, PixelRect{0, 0, side, side},
                               [](const Raster&, const Matrix*) {});
        EXPECT_TRUE(scene.cache.paintGathered(workers));
        scene.cache.endFrame();
    };
    gatherFrom(0);
    const std::size_t oldPlace = pixelMemory::usage().inUse;
    // Makes sure that the first place really is held in full. Were the reading too low, the limit
    // below would be measured against the wrong amount.
    ASSERT_GE(oldPlace, std::size_t(fit) * side * side * sizeof(Argb));
    // Dropping the first place's peak leaves only what is seen while the second is painted.
    // Holding both places at once would come to about twice `oldPlace`, far over the tenth
    // allowed.
    most = 0;
    gatherFrom(fit);
    // Beside the rasters, the threads hold the bands that they paint.
    EXPECT_LE(most, oldPlace + oldPlace / 10)
        << "the new place's pixels were taken while the old place's were still held";
}

TEST(RasterCache, LookingForWhatIsKeptPaintsNothing)
{
    Scene scene(1);
    int visited = 0;
    const auto look = [&] {
        scene.cache.visitKept(scene.arts[0], Matrix{}, PixelRect{0, 0, side, side},
                              [&](const Raster&, const Matrix*) { ++visited; });
    };
    // An unkept art must neither reach the visitor nor be painted on the way, which is why both
    // counters are read after this first look.
    look();
    EXPECT_EQ(scene.paints, 0);
    EXPECT_EQ(visited, 0) << "nothing is kept yet";
    EXPECT_EQ(scene.frame(), 1);
    look();
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(scene.frame(), 0);
}

} // namespace
} // namespace sorabi
