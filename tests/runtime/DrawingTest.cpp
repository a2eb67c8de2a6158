#include "runtime/TextField.h"
#include "runtime/draw/Renderer.h"
#include "support/AssetScene.h"
#include "support/GameFixture.h"
#include "support/HeapInUse.h"

#include <fmt/format.h>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace sorabi {
namespace {

constexpr Argb black = 0xff000000;
constexpr Argb red = 0xffff0000;
constexpr Argb blue = 0xff0000ff;

/// A screen repainted piece by piece against the same frame drawn whole: the same, but where art that is
/// being zoomed was drawn from rasters of another size, which must still be close.
::testing::AssertionResult sameAsWhole(const Image& repainted, const Image& whole, const Region& approximated)
{
    if (repainted.rect() != whole.rect())
        return ::testing::AssertionFailure() << "the screens differ in size";
    long differences = 0;
    long approximatedChannels = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const Argb a = repainted.row(y)[std::size_t(x)];
            const Argb b = whole.row(y)[std::size_t(x)];
            const bool near = std::ranges::any_of(approximated.rects(), [&](const PixelRect& rect) {
                return rect.intersected({x, y, 1, 1}) == PixelRect{x, y, 1, 1};
            });
            if (!near && a != b)
                return ::testing::AssertionFailure()
                       << "the repainted screen differs from the frame drawn whole at " << x << "," << y;
            if (near)
                for (int shift = 0; shift < 32; shift += 8) {
                    differences += std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff));
                    ++approximatedChannels;
                }
        }
    // A step of a zoom drawn from a stand-in is a little softer, and its edges fall up to a pixel away;
    // one drawn in the wrong place or at the wrong size is far further off.
    if (approximatedChannels > 0 && differences > 12 * approximatedChannels)
        return ::testing::AssertionFailure()
               << "art drawn from stand-ins is far from its own, by "
               << double(differences) / double(approximatedChannels) << " a channel";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult drawnAsWhole(Runtime& runtime)
{
    Renderer whole(runtime.graphics());
    whole.update(runtime.root(), runtime.screenToPixels(), runtime.viewport(), runtime.background());
    return sameAsWhole(runtime.screen(), whole.screen(), runtime.approximated());
}

TEST(Drawing, FadesTintsAndMasksApplyToAnObjectAsAWhole)
{
    AssetScene scene(R"(
clip pair
  put t.square
  put t.square --paint=#00f at 5,0
picture card 10,10
  put t.square scale 5
clip scene
  put pair at 50,50 alpha 0.5
  put pair at 100,50 tint #fff 1
  put t.square at 200,50 scale 9 mask t.square crop 0,-10,10,20
  put t.square at 400,50 alpha 1.5
  put card at 500,100 scale 5 turn 45
)");
    scene.place("scene");
    EXPECT_EQ(scene.colorAt(52, 50) & 0xffff00, 0u) << "the red square must not shine through the blue one";
    EXPECT_EQ(scene.colorAt(100, 50), 0xffffffff);
    EXPECT_EQ(scene.colorAt(220, 50), red);
    EXPECT_EQ(scene.colorAt(180, 50), black);
    EXPECT_EQ(scene.colorAt(400, 50), red);
    EXPECT_EQ(scene.colorAt(500, 135), red);
    EXPECT_EQ(scene.colorAt(470, 105), black) << "a turned picture is cut along its own edges";
}

/// Plays the scene for some frames, drawing each where it changed, against the same frame drawn whole.
::testing::AssertionResult eachFrameDrawnAsWhole(AssetScene& scene, int frames)
{
    for (int frame = 1; frame <= frames; ++frame) {
        scene.tick();
        scene.runtime.draw();
        if (auto same = drawnAsWhole(scene.runtime); !same)
            return same << ", in frame " << frame;
    }
    return ::testing::AssertionSuccess();
}

TEST(Drawing, RepaintsOnlyWhatChanged)
{
    AssetScene scene("");
    Clip& square = scene.place("t.square");
    square.setPosition({100, 100});
    EXPECT_EQ(scene.runtime.draw(), scene.runtime.viewport());
    scene.tick();
    EXPECT_TRUE(scene.runtime.draw().empty());
    square.setX(130);
    EXPECT_EQ(scene.runtime.draw(), (PixelRect{90, 90, 50, 20}));
    EXPECT_EQ(scene.colorAt(100, 100), black);
}

TEST(Drawing, PartialRepaintsOfARealEndingAddUpToAFreshPicture)
{
    const auto stage = [](RuntimeFixture& game) {
        for (const char* symbol : {"inemuri.classroom", "_クリア_1394"})
            game.runtime.root().addChild(game.runtime.library().create(symbol));
        game.runtime.resize(320, 600);
    };
    RuntimeFixture everyFrame;
    stage(everyFrame);
    for (int frames = 1; frames <= 240; ++frames) {
        everyFrame.tick();
        everyFrame.runtime.draw();
        if (frames % 60 != 0)
            continue;
        RuntimeFixture once;
        stage(once);
        once.tick(frames);
        once.runtime.draw();
        EXPECT_TRUE(sameAsWhole(everyFrame.runtime.screen(), once.runtime.screen(),
                                everyFrame.runtime.approximated()))
            << "after " << frames << " frames";
    }
}

TEST(Drawing, StagesPhotosArePaintedInBandsOnSeveralThreadsAsOnTheGamesThreadAlone)
{
    // A photo of puppets and text, large enough to be painted in bands, which the workers share out; and two
    // of the select screen's greyed photos, pictures that hold a picture, which is built with the outer one.
    RuntimeFixture game;
    Runtime& runtime = game.runtime;
    DisplayObject& photo = runtime.root().addChild(runtime.library().create("STAGE_BMP_INEMURI1"));
    photo.setScale(2.5);
    photo.setPosition({20, 40});
    for (const char* grey : {"STAGE_GREY_BMP_INEMURI", "STAGE_GREY_BMP_NINZIN"}) {
        DisplayObject& greyed = runtime.root().addChild(runtime.library().create(grey));
        greyed.setPosition({40, 700});
        ASSERT_EQ(greyed.art().size(), 1u);
        EXPECT_TRUE(greyed.art()[0].art->forAnyThread()) << grey << " is painted on all threads";
    }
    runtime.draw();
    Renderer alone(runtime.graphics(), 0);
    alone.update(runtime.root(), runtime.screenToPixels(), runtime.viewport(), runtime.background());
    const Image& shared = runtime.screen();
    ASSERT_EQ(shared.rect(), alone.screen().rect());
    long inked = 0;
    for (int y = 0; y < shared.height(); ++y) {
        ASSERT_TRUE(std::ranges::equal(shared.row(y), alone.screen().row(y))) << "row " << y;
        inked += std::ranges::count_if(shared.row(y), [&](Argb pixel) { return pixel != shared.row(0)[0]; });
    }
    EXPECT_GT(inked, 100'000) << "the photos are drawn";
}

/// Draws the runtime's frames with no time to paint rasters in, so that whatever may be rough is.
struct HurriedRenderer {
    explicit HurriedRenderer(Runtime& runtime) : runtime(runtime), renderer(runtime.graphics())
    {
        renderer.setGatheringTime(std::chrono::nanoseconds{0});
    }

    void draw()
    {
        renderer.update(runtime.root(), runtime.screenToPixels(), runtime.viewport(), runtime.background());
    }

    /// Whether the frame just drawn stood in rough for some of its rasters, and was sharp, as if drawn
    /// whole, within a few frames more.
    ::testing::AssertionResult roughAndThenSharp()
    {
        const Region rough = renderer.approximated();
        if (rough.empty())
            return ::testing::AssertionFailure() << "no raster was stood in for";
        Renderer whole(runtime.graphics());
        whole.update(runtime.root(), runtime.screenToPixels(), runtime.viewport(), runtime.background());
        if (auto same = sameAsWhole(renderer.screen(), whole.screen(), rough); !same)
            return same << ", drawn rough";
        for (int frames = 1; !renderer.approximated().empty() && frames < 40; ++frames)
            draw();
        if (!renderer.approximated().empty())
            return ::testing::AssertionFailure() << "still rough after 40 frames";
        return sameAsWhole(renderer.screen(), whole.screen(), {});
    }

    Runtime& runtime;
    Renderer renderer;
};

TEST(Drawing, APopupThatBeginsToFadeInIsDrawnRoughWhileItsRastersWaitAndSharpWithinAFewFrames)
{
    RuntimeFixture game;
    Runtime& runtime = game.runtime;
    runtime.root().addChild(runtime.library().create("inemuri.classroom"));
    HurriedRenderer renderer(runtime);
    renderer.draw();
    // A faint popup of large art, whose rasters there is no time for: all but one are drawn rough at first,
    // and one more is sharp in each frame.
    DisplayObject& popup = runtime.root().add<DisplayObject>();
    for (const char* art : {"ninzin_room.hall", "ninzin_room.counter", "ninzin.table_left", "ninzin.tray"})
        popup.addChild(runtime.library().create(art)).setScale(1.2);
    popup.setAlpha(0.2);
    renderer.draw();
    EXPECT_TRUE(renderer.roughAndThenSharp());
    // Opaque enough to be seen, it is never rough.
    popup.setAlpha(0.6);
    popup.setX(-30);
    renderer.draw();
    EXPECT_TRUE(renderer.renderer.approximated().empty());
}

TEST(Drawing, WhatACoverBeginsToShowAsItLiftsIsDrawnRoughWhileItsRastersWaitAndSharpWithinAFewFrames)
{
    AssetScene scene(R"(
clip place
  put t.ring at 200,300 scale 3
  put t.square --paint=#0a0 at 400,700 scale 12
  put t.ring at 450,250 scale 2
clip cover
  put box 700,1200 fill #fff3dc at 320,560
  put t.square at 320,560 scale 8
)");
    Runtime& runtime = scene.runtime;
    Clip& place = scene.place("place");
    Clip& cover = scene.place("cover");
    place.setVisible(false);
    HurriedRenderer renderer(runtime);
    renderer.draw(); // which tells how long painting takes
    // The place comes beneath the cover as it begins to lift, with no time for its rasters.
    place.setVisible(true);
    cover.setAlpha(0.9);
    renderer.draw();
    EXPECT_TRUE(renderer.roughAndThenSharp()) << "what shows faintly through the cover";
    // Once the cover is faint enough for the place to be seen, it is never rough.
    cover.setAlpha(0.5);
    place.setX(-30);
    renderer.draw();
    EXPECT_TRUE(renderer.renderer.approximated().empty());
}

TEST(Drawing, APlaceLongBeneathADrawnCoverIsDrawnRoughAsTheCoverBeginsToLift)
{
    // Art that takes long to paint, so that the frames' spare time readies little of a place made of it.
    struct SlowArt : Art {
        Rect bounds() const override { return {0, 0, 200, 200}; }
        bool paintsOnAnyThread() const override { return true; }
        void paint(Image& target, const Matrix& toPixels) const override
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            target.fill(PixelRect::around(toPixels.apply(bounds())).intersected(target.rect()), blue);
        }
    };
    AssetScene scene(R"(
clip cover
  put t.square --paint=#fff3dc at 320,560 scale 70
  put t.ring at 320,560 scale 2
)");
    Runtime& runtime = scene.runtime;
    auto& place = runtime.root().add<DisplayObject>();
    for (int i = 0; i < 12; ++i) {
        auto& piece = place.add<Bitmap>(BitmapData(200, 200, std::make_shared<SlowArt>()));
        piece.setX(i % 3 * 210);
        piece.setY(i / 3 * 270);
    }
    Clip& cover = scene.place("cover");
    Clip& busy = scene.place("t.square");
    HurriedRenderer renderer(runtime);
    // A drawing hides the place for long enough that the place lies beneath all that changes.
    for (int frame = 0; frame < 10; ++frame) {
        busy.setX(busy.x() + 10);
        renderer.draw();
    }
    // The cover begins to fade out.
    cover.setAlpha(0.9);
    renderer.draw();
    EXPECT_TRUE(renderer.roughAndThenSharp()) << "what shows faintly through the cover";
}

TEST(Drawing, RepaintsOfSeparatePlacesAddUpToAFullRepaint)
{
    // The title's corners and a stage's ending and result, each frame drawn where it changed and compared
    // with the same frame drawn whole.
    GameFixture game({.width = 320, .height = 560});
    Runtime& runtime = game.session.runtime();
    int framesInPieces = 0;
    long frame = 0;
    const Subscription check = game.session.ticked.connect([&] {
        framesInPieces += runtime.draw().rects().size() > 1;
        ++frame;
        ASSERT_TRUE(drawnAsWhole(runtime)) << "frame " << frame;
    });
    game.steps({"until scene TitleScene", "tick 72"});
    EXPECT_GT(framesInPieces, 24) << "the title changes in places that lie apart";
    game.player.run(SORABI_SOURCE_DIR "/tests/walkthroughs/01_INEMURI/clear.txt");
    game.tick(48);
}

/// Two squares side by side, the blue one of which steps across the red one in frames 12 to 16 and then
/// stays.
const std::string movingPair = R"(
clip pair 24
  put t.square scale 3
  blue = t.square --paint=#00f at 20,0
  12-16 blue x -20 ease linear
)";

TEST(Drawing, AFadeWhoseContentsChangeOnTheWayShowsThemAtEachStep)
{
    // The cover over the pair fades out as the pair fades in, and halfway the blue square inside the pair
    // steps across and then stays; each frame is compared with the same frame drawn whole.
    AssetScene scene(movingPair + R"(
clip scene 24
  put t.square at 320,560 scale 40
  fading = pair at 200,200 alpha 0
  1-24 fading alpha 1 ease linear
  cover = box 300,300 fill #fff at 210,200
  1-8 cover alpha 0 ease linear
  end stop
)");
    scene.place("scene");
    EXPECT_TRUE(eachFrameDrawnAsWhole(scene, 24));
}

TEST(Drawing, LayersOfManySizesInOneFrameArePutTogetherAsWhenDrawnWhole)
{
    // Side by side and one inside another, layers of other sizes that fade, are tinted and cut by masks, so
    // that a frame lets go of the pixels it puts each together on and takes them again at another size;
    // one fades in over frames while a square inside it moves. Each frame is compared with the same frame
    // drawn whole.
    AssetScene scene(movingPair + R"(
clip nest
  put pair at 0,0 alpha 0.6
  put t.square at 40,40 scale 6 tint #0f0 0.5
clip scene 20
  put t.square at 320,560 scale 40
  put pair at 40,60 alpha 0.5
  put nest at 300,100 scale 4 tint #fff 0.3
  put t.square at 100,400 scale 12 mask t.square crop 0,-10,10,20
  fading = pair at 150,600 scale 6 alpha 0
  1-20 fading alpha 1 ease linear
  put nest at 500,700 alpha 0.7
  end stop
)");
    scene.place("scene");
    EXPECT_TRUE(eachFrameDrawnAsWhole(scene, 20));
}

TEST(Drawing, WhatLiesBeneathTheMovingThingsIsShownAsItIsNow)
{
    // Two squares lie still for a while beneath one that moves in every frame; then the lower one steps,
    // the upper one is tinted, and both lie still again. Each frame is compared with the same frame drawn
    // whole.
    AssetScene scene("");
    Clip& lower = scene.place("t.square");
    Clip& upper = scene.place("t.square");
    Clip& moving = scene.place("t.square");
    lower.setScale(30);
    upper.setPosition({100, 100});
    upper.setScale(20);
    for (int frame = 1; frame <= 40; ++frame) {
        moving.setPosition({double(5 * frame), double(7 * frame)});
        if (frame == 20)
            lower.setX(10);
        if (frame == 30)
            upper.setColorTransform(ColorTransform::tint(0xff00ff00, 1));
        scene.runtime.draw();
        ASSERT_TRUE(drawnAsWhole(scene.runtime)) << "frame " << frame;
    }
}

TEST(Drawing, AFramePaintedOnSeveralThreadsIsTheSameAsOnOne)
{
    // A stage's backdrop, cut into tiles, that is zoomed and turned for a while, then still again beneath a
    // pulsing ring, text and a fading ending; each frame is painted with workers and without, and compared.
    RuntimeFixture game;
    Runtime& runtime = game.runtime;
    runtime.resize(480, 840); // large enough for a whole screen's blends to be shared among the threads
    auto& stage = runtime.root().add<DisplayObject>();
    DisplayObject& backdrop = stage.addChild(runtime.library().create("inemuri.classroom"));
    Clip& ending = stage.addChild(runtime.library().create("_クリア_1394"));
    auto& label = stage.add<TextField>(runtime.graphics(), TextStyle{.box{300, 90}, .size = 26},
                                       "ティッシュをゲットするとこよりになるよ。");
    Renderer threaded(runtime.graphics(), 3);
    // With time for every raster, so that none is drawn rough while its own waits.
    threaded.setGatheringTime(std::chrono::nanoseconds::max());
    Renderer alone(runtime.graphics(), 0);
    for (int frame = 0; frame < 40; ++frame) {
        if (frame >= 6 && frame < 18) {
            stage.setScale(1 + 0.04 * (frame - 5));
            stage.setRotation(frame % 3 == 0 ? 2.5 : 0);
        }
        ending.setScale(frame > 20 ? 1 + 0.02 * (frame % 4) : 1);
        label.setPosition({100 + 3.0 * frame, 200});
        backdrop.setAlpha(frame > 30 ? 0.8 : 1);
        game.tick();
        for (Renderer* renderer : {&threaded, &alone})
            renderer->update(runtime.root(), runtime.screenToPixels(), runtime.viewport(),
                             runtime.background());
        ASSERT_TRUE(threaded.screen() == alone.screen()) << "frame " << frame;
    }
}

TEST(Drawing, AZoomIsDrawnFromTheRastersKeptAndSharpOnceItStops)
{
    // A stage's backdrop, still, then zoomed in over six frames, then still again at its new size.
    RuntimeFixture game;
    Runtime& runtime = game.runtime;
    DisplayObject& backdrop = runtime.root().addChild(runtime.library().create("inemuri.classroom"));
    for (int frame = 0; frame < 10; ++frame) {
        const bool zooming = frame >= 2 && frame < 8;
        backdrop.setScale(1 + 0.03 * std::clamp(frame - 1, 0, 6));
        game.tick();
        runtime.draw();
        EXPECT_EQ(runtime.approximated().empty(), !zooming) << "frame " << frame;
        ASSERT_TRUE(drawnAsWhole(runtime)) << "frame " << frame;
    }
}

TEST(Drawing, APlaceBesideTheScreenIsRasterisedBeforeTheStageCutsToIt)
{
    // A picture that counts how often it is turned into pixels.
    struct CountedArt : Art {
        Rect bounds() const override { return {0, 0, 300, 300}; }
        void paint(Image& target, const Matrix& toPixels) const override
        {
            ++paints;
            target.fill(PixelRect::around(toPixels.apply(bounds())), 0xff0000ff);
        }
        mutable int paints = 0;
    };
    AssetScene scene("");
    const auto art = std::make_shared<CountedArt>();
    auto& stage = scene.runtime.root().add<DisplayObject>();
    Clip& busy = scene.place("t.square");
    auto& place = stage.add<Bitmap>(BitmapData(300, 300, art));
    place.setX(1000);
    for (int frame = 0; frame < 3; ++frame) {
        busy.setX(busy.x() + 10); // the frames have something to draw
        scene.runtime.draw();
    }
    EXPECT_EQ(art->paints, 1) << "it is painted once, in the frames' spare time";

    stage.setX(-900);
    EXPECT_EQ(scene.colorAt(150, 150), blue);
    EXPECT_EQ(art->paints, 1) << "the cut to it paints nothing afresh";
}

TEST(Drawing, TheDesignAreaIsCentredOnAScreenOfAnotherShape)
{
    AssetScene scene("");
    scene.runtime.resize(1280, 2540);
    EXPECT_EQ(scene.runtime.visibleArea(), (Rect{0, -75, 640, 1270}));
    scene.runtime.root().add<Bitmap>(BitmapData(scene.graphics, 10, 10, blue));
    EXPECT_EQ(scene.colorAt(19, 169), blue);
    EXPECT_EQ(scene.colorAt(19, 149), black);
}

TEST(Drawing, TextBreaksWrapsAndStaysInItsBox)
{
    AssetScene scene("");
    const TextStyle style{.box{200, 90}, .size = 30};
    const auto inkOf = [&](const std::string& text) {
        return TextField(scene.graphics, style, text).art().front().art->bounds();
    };
    EXPECT_LT(inkOf("あい").height, 35);
    EXPECT_GT(inkOf("あ<br>い").height, 60);
    EXPECT_EQ(inkOf("あ<br/>い"), inkOf("あ<br>い"));
    const Rect crowded = inkOf("ティッシュをゲットするとこよりになるよ。これで主人公を起こそう。");
    EXPECT_GT(crowded.height, 60);
    EXPECT_LE(crowded.height, 92);
    EXPECT_LE(crowded.width, 202);
}

TEST(Drawing, TextIsTheSameShapeAtEverySizeAndItsGlyphsAreKeptOnce)
{
    AssetScene scene("");
    const std::string words = "雨宿りで寝ちゃった景品はコアラのぬいぐるみ？主人公を起こそう";
    const auto inkAt = [&](double size) {
        const TextStyle style{.box{10 * size, 4 * size}, .size = size};
        return TextField(scene.graphics, style, words).art().front().art->bounds();
    };
    const Rect small = inkAt(20);
    const Rect large = inkAt(50);
    EXPECT_GT(small.height, 40) << "wraps onto a second line";
    for (const auto& [a, b] : {std::pair{small.x, large.x},
                               {small.y, large.y},
                               {small.width, large.width},
                               {small.height, large.height}})
        EXPECT_NEAR(a * 2.5, b, 0.05);

    // Kept at each size, the outlines of this one line grew the heap by some megabytes over the sizes.
    if (heapInUse() == 0)
        GTEST_SKIP() << "this allocator does not tell what it holds";
    const double before = heapInUse();
    for (double size = 20.5; size < 40; size += 0.5)
        inkAt(size);
    EXPECT_LT(heapInUse() - before, 0.5);
}

TEST(Drawing, TextsOfTheSameGlyphsShareTheirOutlinesAndPaintAsEachAlone)
{
    if (heapInUse() == 0)
        GTEST_SKIP() << "this allocator does not tell what it holds";
    AssetScene scene("");
    const auto paint = [](const ArtPtr& art) {
        Image pixels(260, 80);
        art->paint(pixels, Matrix::translation({130, 40}));
        return pixels;
    };
    const auto setText = [&](const std::string& text, double size) {
        return TextField(scene.graphics, {.box{260, 80}, .size = size}, text).art().front().art;
    };
    const Image alone = paint(setText("動画を見ると読めるよ", 24));

    // As on the select screen, where many captions and titles show the same few glyphs: each text kept an
    // outline of every glyph of its own, some thirty kilobytes a caption.
    const double before = heapInUse();
    std::vector<ArtPtr> shown;
    for (int copy = 0; copy < 100; ++copy)
        shown.push_back(setText(copy % 2 ? "動画を見ると読めるよ" : "読めるよ動画を見ると", 20 + copy % 7));
    EXPECT_LT(heapInUse() - before, 0.5);
    EXPECT_TRUE(std::ranges::equal(paint(setText("動画を見ると読めるよ", 24)).pixels(), alone.pixels()));
}

TEST(Drawing, TheFontsOfTheTextInDrawingsAreLoadedOnceForEveryThreadThatPaints)
{
    if (heapInUse() == 0)
        GTEST_SKIP() << "this allocator does not tell what it holds";
    AssetScene scene("");
    // A font for each size, on a thread that lives on as the threads that paint do.
    const auto drawAtEverySize = [&] {
        for (double size = 20; size < 80; size += 0.5)
            scene.graphics.svg(
                fmt::format(R"(<text font-family="MotoyaLMaru" font-size="{}">おはよう</text>)", size));
    };
    std::promise<void> measured;
    const std::shared_future<void> done = measured.get_future().share();
    std::vector<std::thread> painters;
    const auto onAThreadOfItsOwn = [&] {
        const double before = heapInUse();
        std::promise<void> drawn;
        painters.emplace_back([&, done] {
            drawAtEverySize();
            drawn.set_value();
            done.wait();
        });
        drawn.get_future().wait();
        return heapInUse() - before;
    };
    const double first = onAThreadOfItsOwn();
    const double second = onAThreadOfItsOwn();
    measured.set_value();
    for (std::thread& painter : painters)
        painter.join();
    EXPECT_GT(first, 1) << "the fonts of each size are kept";
    EXPECT_LT(second, first / 4) << "the second thread loaded them again";
}

TEST(Drawing, FontsLetGoOfAreFoundAgainAndSetTextAsBefore)
{
    if (heapInUse() == 0)
        GTEST_SKIP() << "this allocator does not tell what it holds";
    AssetScene scene("");
    const auto paint = [&](const ArtPtr& art) {
        Image pixels(120, 60);
        art->paint(pixels, Matrix::translation({60, 30}));
        return pixels;
    };
    const auto setText = [&] {
        return TextField(scene.graphics, {.box{120, 60}, .size = 24}, "おはよう").art().front().art;
    };
    const ArtPtr before = setText();
    const double loaded = heapInUse();
    for (double size = 20; size < 80; size += 0.5)
        scene.graphics.svg(
            fmt::format(R"(<text font-family="MotoyaLMaru" font-size="{}">ねむい</text>)", size));
    const double grown = heapInUse() - loaded;

    scene.graphics.letGoOfCaches();
    // Pango's fonts are most of it, and cairo's copies of them, with the glyphs that they have traced, the
    // rest.
    EXPECT_LT(heapInUse() - loaded, grown / 5) << "the fonts of every size are still kept";
    const Image again = paint(setText());
    const Image first = paint(before);
    EXPECT_TRUE(std::ranges::equal(again.pixels(), first.pixels()));
}

} // namespace
} // namespace sorabi
