#include "runtime/draw/RasterCache.h"

#include <gtest/gtest.h>

namespace sorabi {
namespace {

constexpr long screen = 640 * 1120;
/// Small enough to be kept whole; ten screens hold 44 of them.
constexpr int side = 400;

/// A square that counts how often it is turned into pixels.
class CountedArt : public Art {
public:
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
        paints = 0;
        for (std::size_t i = first; i < arts.size(); ++i)
            cache.visit(arts[i], Matrix{}, PixelRect{0, 0, side, side}, [](const Raster&) {});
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
    EXPECT_EQ(scene.frame(6), 6);
    EXPECT_EQ(scene.frame(6), 0) << "once the frame wants no more than fits, it paints nothing";
}

TEST(RasterCache, PreparingTakesOnlyTheRoomOfWhatNoRecentFrameDrew)
{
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

    for (int frame = 0; frame < 24; ++frame)
        EXPECT_EQ(scene.frame(20), 0);
    EXPECT_EQ(prepareFirstTen(), 10);
    EXPECT_EQ(scene.frame(20), 0) << "what the last frame drew is still there";
    scene.paints = 0;
    for (std::size_t i = 0; i < 10; ++i)
        scene.cache.visit(scene.arts[i], Matrix{}, PixelRect{0, 0, side, side}, [](const Raster&) {});
    EXPECT_EQ(scene.paints, 0) << "what was prepared is there when it is shown";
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
        mutable int paints = 0;
    };
    RasterCache cache;
    cache.setScreenArea(screen);
    const auto backdrop = std::make_shared<Backdrop>();
    const Matrix whole;
    const Matrix half = Matrix::scaling(0.5, 0.5);
    const auto draw = [&](const Matrix& matrix) {
        const bool drawn = cache.visit(backdrop, matrix, PixelRect{0, 0, 900, 900}, [](const Raster&) {});
        cache.endFrame();
        return drawn;
    };
    EXPECT_TRUE(draw(whole));
    EXPECT_TRUE(draw(whole));
    const int tiles = backdrop->paints;
    EXPECT_FALSE(draw(half)) << "a size that no frame has kept is a step of a zoom";
    EXPECT_TRUE(draw(whole));
    EXPECT_EQ(backdrop->paints, tiles) << "its tiles are drawn from the cache";
}

TEST(RasterCache, GatheredRastersArePaintedOnceAndKeptAsIfDrawn)
{
    Scene scene(50);
    Workers workers(2);
    for (int pass = 0; pass < 2; ++pass)
        for (const ArtPtr& art : scene.arts)
            EXPECT_EQ(scene.cache.gather(art, Matrix{}, PixelRect{0, 0, side, side}, [](const Raster&) {}),
                      RasterCache::Gathered::missing);
    EXPECT_EQ(scene.paints, 0) << "gathering paints nothing";
    EXPECT_TRUE(scene.cache.paintGathered(workers));
    EXPECT_EQ(scene.paints, 50) << "each once, though gathered twice";
    EXPECT_FALSE(scene.cache.paintGathered(workers));
    EXPECT_EQ(scene.frame(), 0) << "the frame draws them all, those beyond the budget too";
    EXPECT_EQ(scene.frame(), 6) << "which are kept for that frame only";
}

TEST(RasterCache, LookingForWhatIsKeptPaintsNothing)
{
    Scene scene(1);
    int visited = 0;
    const auto look = [&] {
        scene.cache.visitKept(scene.arts[0], Matrix{}, PixelRect{0, 0, side, side},
                              [&](const Raster&) { ++visited; });
    };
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
