/*
 * Checks how a Library turns folders of clips, puppets and SVG drawings into timelines and art,
 * and when it lets go of them again. Most tests write a small asset folder, open a Library or a
 * RuntimeFixture on it, and then look at the messages, the pixels or the number of drawings made.
 * What is kept is watched through weak pointers, which hold nothing themselves, so a test must
 * give up its own shared pointers before it can expect one to expire. Files are written before the
 * object that reads them is built. The stage tests rest on where a file lies: symbols from a
 * folder under "stages" go when that stage is unloaded, and the others stay.
 */
#include "runtime/Bitmap.h"
#include "runtime/assets/SvgFile.h"
#include "runtime/assets/Timeline.h"
#include "runtime/draw/Renderer.h"
#include "support/AssetScene.h"
#include "support/HeapInUse.h"

#include <barrier>
#include <gmock/gmock.h>
#include <thread>

namespace sorabi {
namespace {

using testing::HasSubstr;
using testing::Not;

// Gives the findings of check() joined by line breaks, or the text of an AssetError if one was
// thrown. A case can thus name its message without knowing whether the mistake was thrown, by the
// constructor or by check(), or listed.
std::string problemsOf(const AssetFolder& assets)
{
    CairoGraphics graphics;
    try {
        return fmt::format("{}", fmt::join(Library(graphics, assets.folder.path()).check(), "\n"));
    } catch (const AssetError& error) {
        return error.what();
    }
}

TEST(Library, EveryAssetOfTheGameLoads)
{
    // An AssetError is not caught here, so a mistake that throws fails the test just as one that
    // is listed does.
    RuntimeFixture game;
    EXPECT_THAT(game.runtime.library().check(), testing::IsEmpty());
}

TEST(Library, AMistakeInAClipIsReportedWithItsFileAndLine)
{
    // Begins with a line break because it is appended to clips whose last line has none. As it
    // comes after the clip, it does not shift the line numbers that the messages are expected to
    // give.
    const std::string doll = "\npuppet doll\n  joint head at 0,0\n  part hat on head\n";
    const std::pair<std::string, std::string> cases[] = {
        {"clip a\n\n  put t.nothing", "t.clip:3: there is no symbol \"t.nothing\""},
        {"clip a\n  b = t.square\n  b = t.ring", "t.clip:3: there is already an actor \"b\""},
        {"clip a\nclip a", "t.clip:2: \"a\" is also defined at t.clip:1"},
        {"clip a 5\n  b = t.square\n  2 b jump 3", "t.clip:3: unknown key \"jump\""},
        {"clip a 5\n  b = t.square\n  2-6 b x 3", "t.clip:3: \"2-6\" is not within"},
        {"clip a 5\n  2 nobody x 3", "t.clip:2: a has no actor \"nobody\""},
        {"clip a\n  put t.square at 1", "t.clip:2: expected 2 numbers"},
        {"clip a\n  put text \"open", "t.clip:2: a quotation mark"},
        {"clip a\n  put a", "t.clip:1: \"a\" contains itself"},
        {"clip a\n  include a", "t.clip:2: \"a\" includes itself"},
        {"clip a\n  b = group on c\n  c = group on b", "t.clip:3: the actor would hang on itself"},
        {"clip a 3\n  b = group\n  c = group\n  2 c as b", "two actors are \"b\" on frame 2"},
        {"clip a\n  put doll pose sit" + doll, "t.clip:2: doll has no pose \"sit\""},
        {"clip a\n  put doll face glad" + doll, "t.clip:2: doll has no face \"glad\""},
        {"clip a\n  put doll hat=cap" + doll, "t.clip:2: doll has no drawing for hat=cap"},
        {"clip a 9\nscript a\n  children b", "t.clip:1: a needs a child \"b\""},
        {"clip a 9\nscript a\n  8 stop", "t.clip:1: a needs exactly 8 frames"},
        {"clip a 9\n  5 b = group\nscript a\n  4 play b",
         "t.clip:1: a has no child for \"play b\" on frame 4"},
    };
    // Every case gets a folder and a Library of its own, so that all of them can define "a"
    // without clashing.
    for (const auto& [clips, message] : cases)
        EXPECT_THAT(problemsOf(AssetFolder(clips)), HasSubstr(message)) << clips;
}

TEST(Library, AMistakeInADrawingIsReportedWithItsFileAndLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<svg>\n<g id='a'>\n</svg>", "bad.svg:3: "},
        {"<svg>\n<g id='a'/>\n<g id='a'/></svg>", "bad.svg:3: the id \"a\" is used twice"},
        {"<svg>\n<use id='a' href='#b'/></svg>", "bad.svg:2: nothing has the id \"b\""},
    };
    for (const auto& [svg, message] : cases) {
        const AssetFolder assets("");
        // The stream is a temporary, closed at the end of this statement, so the whole text is in
        // the file before problemsOf opens the folder.
        std::ofstream(assets.folder.path() / "bad.svg") << svg;
        EXPECT_THAT(problemsOf(assets), HasSubstr(message)) << svg;
    }
}

TEST(Library, APuppetLikeAnotherSharesThePosesThatItDoesNotRedefine)
{
    // As most of the cast is like one figure, each with a few poses of its own.
    AssetFolder assets(R"(
puppet doll
  joint body at 0,0
  part face on body = t.square
  pose up: body 0,-10
  pose ringed: face=t.ring
  cycle bob 4
  idle bob
puppet twin like doll
  pose up: body 0,-20
)");
    CairoGraphics graphics;
    Library library(graphics, assets.folder.path());
    const auto doll = library.timeline("doll");
    const auto twin = library.timeline("twin");
    // The poses are held by pointer, so this equality asks for one shared object and not merely
    // for equal contents. The pose "up", which the twin redefines, must instead be two objects: 10
    // up for the doll and still so after the twin has been read, 20 up for the twin.
    EXPECT_EQ(twin->rig->poses.at("ringed"), doll->rig->poses.at("ringed"));
    EXPECT_EQ(twin->rig->cycles.at("bob"), doll->rig->cycles.at("bob"));
    EXPECT_EQ(doll->rig->poses.at("up")->joints.at(0).move, (Point{0, -10})) << "the twin's own pose";
    EXPECT_EQ(twin->rig->poses.at("up")->joints.at(0).move, (Point{0, -20}));
}

TEST(Library, ATranslucentShapeThatPaintsOnlyItsFillOrOnlyItsOutlineIsPaintedWithoutALayer)
{
    const AssetFolder assets("");
    // The root gives every shape no fill and a blue outline unless it says otherwise, which
    // decides what each one paints. "outline_only" names no fill and so has just the outline;
    // "lines" names one, but its two straight strokes enclose no area to fill. "board" is used
    // twice with the outline turned off by the group, while "plank" is used once with an outline
    // and once without.
    std::ofstream(assets.folder.path() / "t.svg") << R"svg(<svg xmlns="http://www.w3.org/2000/svg"
            fill="none" stroke="#00f" stroke-width="4">
        <defs>
          <rect id="plank" width="20" height="10" fill="#f00" opacity=".5"/>
          <rect id="board" width="20" height="10" fill="#f00" opacity=".5"/>
          <rect id="tile" width="20" height="10" fill="#f00" stroke="none" opacity=".5"/>
        </defs>
        <rect id="fill_only" width="20" height="10" fill="#f00" stroke="none" opacity=".5"/>
        <rect id="outline_only" width="20" height="10" opacity=".5"/>
        <g id="inherited" fill="#f00" fill-opacity=".5" stroke="none"><rect width="20" height="10" opacity=".5"/></g>
        <rect id="both" width="20" height="10" fill="#f00" opacity=".5"/>
        <path id="lines" d="M0 0H20M0 5l20 1" fill="#f00" opacity=".5"/>
        <path id="curve" d="M0 0Q10 10 20 0" fill="#f00" opacity=".5"/>
        <g id="agreeing" stroke="none"><use href="#board"/><use href="#board" y="20"/></g>
        <g id="disagreeing"><use href="#plank"/><use href="#plank" y="20" stroke="none"/></g>
        <g id="elsewhere"><use href="#tile"/></g>
        </svg>)svg";
    const SvgFile file(assets.folder.path() / "t.svg", "t.svg");
    // An opacity is multiplied into the one already in force: "inherited" has 0.5 from its group
    // and 0.5 of its own, hence 0.25. It lands on the fill or on the outline, whichever the shape
    // paints.
    const std::pair<std::string, std::string> folded[] = {
        {"fill_only", R"(fill-opacity="0.5")"},  {"outline_only", R"(stroke-opacity="0.5")"},
        {"inherited", R"(fill-opacity="0.25")"}, {"agreeing", R"(fill-opacity="0.5")"},
        {"elsewhere", R"(fill-opacity="0.5")"},  {"lines", R"(stroke-opacity="0.5")"},
    };
    for (const auto& [id, opacity] : folded) {
        EXPECT_THAT(file.elements(id, {}), HasSubstr(opacity)) << id;
        // The leading space matters: without it the search would also match the end of
        // "fill-opacity=" and "stroke-opacity=", which are expected here.
        EXPECT_THAT(file.elements(id, {}), Not(HasSubstr(" opacity="))) << id;
    }
    // Where the outline crosses the fill, a layer shows no fill through the outline; nor can it be told here
    // what a shape that two uses show differently paints. A curve, unlike a straight line, has a fill. Such
    // an opacity stays, but that of a whole drawing is the drawing's own.
    EXPECT_THAT(file.elements("disagreeing", {}), HasSubstr(R"( opacity=".5")"));
    // For these two the opacity belongs to the drawing as a whole, so it is left out of the
    // elements and told by opacity() instead. Whoever paints the elements has to pass it on to
    // svg(), or the drawing comes out opaque.
    for (const std::string id : {"both", "curve"}) {
        EXPECT_THAT(file.elements(id, {}), Not(HasSubstr("opacity"))) << id;
        EXPECT_EQ(file.opacity(id), 0.5) << id;
    }

    // It looks as it did with the layer.
    CairoGraphics graphics;
    // The shift by 10 leaves room for the outline, which is 4 wide and so reaches 2 beyond the
    // shape. The rectangle of 20 by 10 then covers 8 to 32 across and 8 to 22 down, within the
    // image of 40 by 30.
    const auto pixelsOf = [&](const std::string& elements) {
        Image image(40, 30);
        graphics.svg(elements)->paint(image, Matrix{1, 0, 0, 1, 10, 10});
        return image;
    };
    // Repeats the root's fill and outline, so that the rectangles put inside it inherit what they
    // did in the file.
    const std::string layered = R"(<g fill="none" stroke="#00f" stroke-width="4">)";
    EXPECT_TRUE(
        pixelsOf(file.elements("fill_only", {})) ==
        pixelsOf(layered + R"(<rect width="20" height="10" fill="#f00" stroke="none" opacity=".5"/></g>)"));
    EXPECT_TRUE(pixelsOf(file.elements("outline_only", {})) ==
                pixelsOf(layered + R"(<rect width="20" height="10" opacity=".5"/></g>)"));
}

TEST(Library, ADrawingTranslucentAsAWholeLooksAsItsLayerWouldOnNothingOrOnAPicture)
{
    const AssetFolder assets("");
    // The circle is centred on the rectangle's corner so that the two overlap. Fading each shape
    // by itself would let the rectangle show through the circle, which fading them as a whole does
    // not.
    const std::string shapes = R"(<rect width="30" height="20" fill="#f00" stroke="#00f" stroke-width="4"/>
        <circle cx="30" cy="20" r="12" fill="#0c0" stroke="#fff" stroke-width="3"/>)";
    // The same shapes twice: "faint" carries the opacity on the named group itself, where
    // opacity() reports it, and "inside" on a group within, where it stays among the elements and
    // opacity() is 1.
    std::ofstream(assets.folder.path() / "t.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="faint" opacity=".6">)" << shapes
        << R"(</g><g id="inside"><g opacity=".6">)" << shapes << "</g></g></svg>";
    const SvgFile file(assets.folder.path() / "t.svg", "t.svg");
    EXPECT_EQ(file.opacity("faint"), 0.6);
    EXPECT_EQ(file.opacity("inside"), 1);

    CairoGraphics graphics;
    const ArtPtr whole = graphics.svg(file.elements("faint", {}), file.opacity("faint"));
    const ArtPtr layered = graphics.svg(file.elements("inside", {}));
    const Matrix upright = Matrix::translation({10, 10});
    // Enlarges by about 1.5, the root of 1.3² + 0.75², and turns by about 30 degrees, so that
    // edges fall across pixels.
    const Matrix turned{1.3, 0.75, -0.75, 1.3, 30, 5};
    for (const Matrix& matrix : {upright, turned}) {
        // Transparent and opaque backgrounds are both tried, as blending onto nothing also has to
        // get the alpha right; the comparison below includes that channel, at shift 24.
        for (const Argb beneath : {Argb{0}, Argb{0xff808040}}) {
            Image drawn(70, 70, beneath);
            Image asLayer(70, 70, beneath);
            whole->paint(drawn, matrix);
            layered->paint(asLayer, matrix);
            int furthest = 0;
            for (std::size_t i = 0; i < drawn.pixels().size(); ++i)
                for (int shift = 0; shift < 32; shift += 8)
                    furthest = std::max(furthest, std::abs(int(drawn.pixels()[i] >> shift & 0xff) -
                                                           int(asLayer.pixels()[i] >> shift & 0xff)));
            // Turned, the layer's edges are smoothed a little differently.
            EXPECT_LE(furthest, matrix == upright ? 1 : 20) << matrix.b << " " << beneath;
            // Two blank images would agree perfectly, so something must have been painted.
            EXPECT_FALSE(drawn == Image(70, 70, beneath));
        }
    }
}

constexpr Argb green = 0xff00ff00;
constexpr Argb blue = 0xff0000ff;

/// Two stages' folders beside what stays. Stage one puts its own drawing beside a shared clip, and has a
/// picture of the drawing; stage two shows stage one's clip.
struct StageAssets : AssetFolder {
    // "shared" and "doll" are written outside the stages' folders and so belong to no stage. The
    // doll has a joint but nothing in its hand, which lets a stage's clip put a drawing of its own
    // there.
    StageAssets()
        : AssetFolder("clip shared\n  put t.square --paint=#0f0\npuppet doll\n  joint hand at 0,0\n"
                      "  part hold on hand\n")
    {
        const auto write = [this](const std::string& stage, const std::string& file,
                                  const std::string& text) {
            std::filesystem::create_directories(folder.path() / "stages" / stage);
            std::ofstream(folder.path() / "stages" / stage / file) << text;
        };
        // A drawing's symbol is its file's name and its id, so "one.dot" is the circle in one.svg.
        // ONE_PROP is the case in which a puppet that stays is given art of a stage that goes.
        write("01_ONE", "one.clip",
              "clip STAGE_ONE\n  put shared at 20,20\n  put one.dot at 60,20\n"
              "picture ONE_PHOTO 40,40\n  put one.dot at 20,20\n"
              "clip ONE_PROP\n  put doll hold=one.dot at 100,20\n"
              "picture ONE_DOLL_PHOTO 40,40\n  put one.dot at 10,10\n  put doll hold=one.dot at 30,30\n");
        write("01_ONE", "one.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg"><circle id="dot" r="10" fill="#00f"/></svg>)");
        // Stage two shows stage one 100 lower, so the dot lies at (60, 120) and the square at (20,
        // 120), which is what drawsStageOne(100) looks at.
        write("02_TWO", "two.clip", "clip STAGE_TWO\n  put STAGE_ONE at 0,100\n");
    }
};

// The order of the bases matters: StageAssets is built first and has written all files by the time
// RuntimeFixture opens the folder. Swapped, folder.path() would be read before the folder exists.
struct StageScene : StageAssets, RuntimeFixture {
    StageScene() : RuntimeFixture(folder.path()) {}

    Library& library() { return runtime.library(); }
    // The caller shares the clip with the root. While it keeps the pointer, the clip and its
    // timeline live on even when taken off the screen.
    std::shared_ptr<Clip> show(std::string_view symbol)
    {
        auto clip = library().create(symbol);
        runtime.root().addChild(clip);
        return clip;
    }
    /// Takes it off the screen, which lets go of its art at the next drawing.
    void drop(DisplayObject& object)
    {
        // Callers pass *std::exchange(clip, nullptr): the pointer taken out is a temporary that
        // lives until the call returns. The clip is thus still there during the removal and the
        // drawing, and the test holds nothing of it afterwards.
        object.removeFromParent();
        runtime.draw();
    }
    /// Stage one's own drawing at (60, 20) and the shared square at (20, 20), both drawn at the same offset.
    bool drawsStageOne(int dy = 0)
    {
        runtime.draw();
        return runtime.screen().colorAt(60, 20 + dy) == blue &&
               runtime.screen().colorAt(20, 20 + dy) == green;
    }
};

TEST(StageUnloading, AStagesArtGoesWithItsLastClipAndComesBackTheSameWhenAskedForAgain)
{
    StageScene scene;
    auto clip = scene.show("STAGE_ONE");
    // The shared pointer that timeline() returns is gone at the end of the statement, so from here
    // the library and the clip on the screen are what can keep these alive.
    const std::weak_ptr<const Timeline> stage = scene.library().timeline("STAGE_ONE");
    const std::weak_ptr<const Timeline> drawing = scene.library().timeline("one.dot");
    const std::weak_ptr<const Art> art = drawing.lock()->art->art;
    const std::weak_ptr<const Timeline> shared = scene.library().timeline("shared");
    ASSERT_TRUE(scene.drawsStageOne());

    scene.drop(*std::exchange(clip, nullptr));
    EXPECT_FALSE(stage.expired()) << "until it is unloaded, the library keeps what a stage compiled";

    clip = scene.show("STAGE_ONE");
    scene.library().unloadStage("one.dot"); // any of its symbols names the stage
    EXPECT_TRUE(scene.drawsStageOne()) << "a clip that outlives the unloading keeps what it shows";
    EXPECT_EQ(scene.library().timeline("STAGE_ONE").get(), &clip->timeline()) << "and is not compiled twice";

    // This time the stage is unloaded first, while the clip still shows it. The library forgets it
    // at once, and the clip, its last holder, lets it go when dropped.
    scene.library().unloadStage("STAGE_ONE");
    scene.drop(*std::exchange(clip, nullptr));
    EXPECT_TRUE(stage.expired());
    EXPECT_TRUE(drawing.expired());
    EXPECT_TRUE(art.expired());
    EXPECT_FALSE(shared.expired()) << "what does not lie in a stage's folder stays";

    clip = scene.show("STAGE_ONE");
    EXPECT_TRUE(scene.drawsStageOne());
    EXPECT_NE(scene.library().timeline("one.dot"), nullptr);
}

TEST(StageUnloading, APropThatAStagePutsInTheHandOfAPuppetThatStaysGoesWithTheStage)
{
    StageScene scene;
    auto clip = scene.show("ONE_PROP");
    scene.runtime.draw();
    ASSERT_EQ(scene.runtime.screen().colorAt(100, 20), blue);
    const std::weak_ptr<const Art> prop = scene.library().timeline("one.dot")->art->art;
    scene.runtime.draw();
    EXPECT_EQ(scene.library().timeline("one.dot")->art->art, prop.lock()) << "held while it is shown";

    // Taking the clip off the screen and unloading its stage are two steps, and the prop has to
    // outlast the first and not the second.
    scene.drop(*std::exchange(clip, nullptr));
    EXPECT_FALSE(prop.expired()) << "kept for as long as its stage, to be shown again at no cost";
    scene.library().unloadStage("ONE_PROP");
    EXPECT_TRUE(prop.expired()) << "the puppet, which stays, kept the stage's drawing";
    clip = scene.show("ONE_PROP");
    scene.runtime.draw();
    EXPECT_EQ(scene.runtime.screen().colorAt(100, 20), blue);
}

TEST(StageUnloading, APictureAndAnotherStageKeepWhatTheyUseOfAnUnloadedStage)
{
    StageScene scene;
    auto two = scene.show("STAGE_TWO");
    auto photo = scene.library().picture("ONE_PHOTO");
    const std::weak_ptr<const Timeline> one = scene.library().timeline("STAGE_ONE");
    const std::weak_ptr<const Art> photoArt = photo->art();
    scene.library().unloadStage("STAGE_ONE");
    scene.library().unloadStage("shared"); // which is no stage's, and stays

    // Hands the picture over and leaves the test's optional empty. The bitmap is then what keeps
    // the art alive, which the last two expectations depend on.
    auto& bitmap = scene.runtime.root().add<Bitmap>(std::exchange(photo, std::nullopt));
    // The photo has its dot at (20, 20), so at 300 across it is seen at (320, 20), clear of stage
    // two's clip.
    bitmap.setX(300);
    EXPECT_TRUE(scene.drawsStageOne(100));
    EXPECT_EQ(scene.runtime.screen().colorAt(320, 20), blue);

    scene.library().unloadStage("STAGE_TWO");
    // Stage two's clip was what still held stage one's timeline. The photo's art does not depend
    // on either and stays until its bitmap is dropped.
    scene.drop(*std::exchange(two, nullptr));
    EXPECT_TRUE(one.expired());
    EXPECT_FALSE(photoArt.expired());
    scene.drop(bitmap);
    EXPECT_TRUE(photoArt.expired());
}

TEST(StageUnloading, APhotoShownAfterItsStageGoesKeepsOnlyWhatItShows)
{
    StageScene scene;
    auto photo = scene.library().picture("ONE_DOLL_PHOTO");
    ASSERT_TRUE(photo);
    const std::weak_ptr<const Timeline> dot = scene.library().timeline("one.dot");
    const auto paint = [&] {
        Image image(80, 80, 0xffffffff);
        // The dot at (10, 10) is scaled to (15, 15), turned by 30 degrees to about (5.5, 20.5) and
        // moved 40 across to (45.5, 20.5). Its radius is now 15, so the pixel (40, 21) checked
        // below lies within it.
        photo->art()->paint(image, Matrix::placement({40, 0}, 1.5, 1.5, 30));
        return image;
    };
    const Image before = paint();
    ASSERT_NE(before.colorAt(40, 21), 0xffffffffu) << "the dot put on its own, turned with the photo";

    scene.library().unloadStage("ONE_DOLL_PHOTO");
    EXPECT_TRUE(dot.expired()) << "nothing of the stage's compiled clips is held for the photo";
    EXPECT_TRUE(paint() == before) << "the photo, its puppet and the prop in its hand, drawn as before";
}

TEST(StageUnloading, AllStagesButOneGoAtOnce)
{
    StageScene scene;
    // The photo is watched rather than STAGE_ONE because stage two puts STAGE_ONE and would keep
    // that one alive.
    const std::weak_ptr<const Timeline> photo = scene.library().timeline("ONE_PHOTO");
    const std::weak_ptr<const Timeline> two = scene.library().timeline("STAGE_TWO");
    const std::weak_ptr<const Timeline> shared = scene.library().timeline("shared");

    scene.library().unloadStages("STAGE_TWO"); // as when stage two is played again
    EXPECT_TRUE(photo.expired()) << "another stage's photo, which nothing shows";
    EXPECT_FALSE(two.expired());

    scene.library().unloadStages();
    EXPECT_TRUE(two.expired());
    EXPECT_FALSE(shared.expired());
}

TEST(StageUnloading, AtAChangeOfSceneWhatNoStageOwnsGoesOnceNothingShowsIt)
{
    StageScene scene;
    auto clip = scene.show("shared");
    const std::weak_ptr<const Timeline> shared = scene.library().timeline("shared");
    const std::weak_ptr<const Timeline> doll = scene.library().timeline("doll");
    const std::weak_ptr<const Timeline> two = scene.library().timeline("STAGE_TWO");

    scene.library().letGoOfUnused();
    EXPECT_TRUE(doll.expired()) << "a puppet that nothing shows";
    EXPECT_FALSE(shared.expired()) << "on the screen";
    EXPECT_FALSE(two.expired()) << "a stage's symbols wait for its unloading, as for a retry";

    // With the clip gone, "shared" is still reached from STAGE_TWO by way of STAGE_ONE. Unloading
    // the stages breaks that chain but does not itself remove a symbol that no stage owns, so
    // letGoOfUnused() has to be called once more.
    scene.drop(*std::exchange(clip, nullptr));
    scene.library().letGoOfUnused();
    EXPECT_FALSE(shared.expired()) << "stage two, kept, shows it through stage one";
    scene.library().unloadStages();
    EXPECT_TRUE(two.expired());
    scene.library().letGoOfUnused();
    EXPECT_TRUE(shared.expired()) << "what went with a stage takes along what only it showed";

    clip = scene.show("STAGE_ONE");
    EXPECT_TRUE(scene.drawsStageOne()) << "compiled again";

    // A screen that nothing shows lets go of the cast that only it showed.
    AssetFolder assets("clip screen\n  put cast at 10,10\nclip cast\n  put t.square --paint=#0f0\n");
    RuntimeFixture fixture(assets.folder.path());
    const std::weak_ptr<const Timeline> screen = fixture.runtime.library().timeline("screen");
    const std::weak_ptr<const Timeline> cast = fixture.runtime.library().timeline("cast");
    // A single call has to clear both: "cast" is in use by "screen" when it starts and becomes
    // unused only as "screen" goes.
    fixture.runtime.library().letGoOfUnused();
    EXPECT_TRUE(screen.expired());
    EXPECT_TRUE(cast.expired());
}

TEST(StageUnloading, CopiesOfADrawingThatThreadsPaintedAtOnceGoWhenStagesAreUnloaded)
{
    if (heapInUse() == 0)
        GTEST_SKIP() << "this allocator does not tell what it holds";
    // Some thousands of shapes, which a recording of the drawing holds each.
    std::string shapes;
    // Lays the shapes out 97 to a row, 2 apart across and 4 down, so the last one, 3999, starts at
    // (44, 164), on the target of 200 by 200. The multiplication wraps around as unsigned
    // arithmetic does, and the remainder always fits the six digits of a colour.
    for (int i = 0; i < 4000; ++i)
        shapes += fmt::format(R"(<path d="M{0} {1}q5 -9 10 0t10 0l-3 7z" fill="#{2:06x}"/>)", i % 97 * 2,
                              i / 97 * 4, i * 2654435761U % 0xffffff);
    AssetFolder assets("");
    std::ofstream(assets.folder.path() / "many.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="shapes">)" << shapes << "</g></svg>";
    RuntimeFixture scene(assets.folder.path());
    const ArtPtr art = scene.runtime.library().timeline("many.shapes")->art->art;
    const auto paint = [&] {
        Image target(200, 200);
        art->paint(target, {});
    };
    // Painted once before measuring, so that what the first painting allocates counts as the
    // drawing's own and not as a copy.
    paint();
    const double alone = heapInUse();
    EXPECT_EQ(art->readyForThreads(), 1u);

    constexpr int threads = 4;
    // Holds the threads at the start of each round until all four are there. Without it one could
    // finish before the next began, and no second copy might be needed.
    std::barrier together(threads);
    std::vector<std::jthread> painters;
    for (int thread = 0; thread < threads; ++thread)
        painters.emplace_back([&] {
            for (int round = 0; round < 3; ++round) {
                together.arrive_and_wait();
                paint();
            }
        });
    // Destroying the threads joins them, so the heap is measured when all painting is over and
    // what is still held belongs to the art, not to a running thread.
    painters.clear();
    const double copies = heapInUse() - alone;
    ASSERT_GT(copies, 1) << "each thread that painted along with another made a copy of its own";
    EXPECT_GE(art->readyForThreads(), 2u) << "and keeps it";

    // The test's own pointer keeps the art itself alive, so what goes here is the spare copies:
    // one stays ready, and painting on a single thread makes no more.
    scene.runtime.library().unloadStages();
    EXPECT_LT(heapInUse() - alone, copies / 4);
    EXPECT_EQ(art->readyForThreads(), 1u);
    paint();
    EXPECT_LT(heapInUse() - alone, copies / 4) << "one thread alone needs no copy";
}

/// Counts the drawings that it makes.
struct CountingGraphics : CairoGraphics {
    // The count rises when a drawing is really made; one that the library finds already kept does
    // not come through here.
    ArtPtr svg(const std::string& elements, double opacity) override
    {
        ++drawingsMade;
        return CairoGraphics::svg(elements, opacity);
    }
    int drawingsMade = 0;
};

TEST(Preparing, APictureIsMadeAFewDrawingsAStepAndKeepsWhatEachStepMadeUntilItsStageGoes)
{
    constexpr std::array<Argb, 5> colors{0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00, 0xff00ffff};
    AssetFolder assets("");
    std::filesystem::create_directories(assets.folder.path() / "stages" / "03_THREE");
    std::string dots;
    std::string puts;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        dots += fmt::format(R"svg(<rect id="dot{}" width="10" height="10" fill="var(--paint)"/>)svg", i);
        // The mask drops the alpha, so 0xffffff00 is written as #ffff00. The dots are 10 wide and
        // stand 20 apart, so the third covers 40 to 50 and is sampled at 45 further down.
        puts += fmt::format("  put three.dot{} --paint=#{:06x} at {},0\n", i, colors[i] & 0xffffff, i * 20);
    }
    std::ofstream(assets.folder.path() / "stages" / "03_THREE" / "three.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg">)" << dots << "</svg>";
    // The dots are coloured as they are put, so that no timeline of their own holds them. The square lies
    // outside the stage's folder, and the picture puts a dot of the nested clip again.
    std::ofstream(assets.folder.path() / "stages" / "03_THREE" / "three.clip")
        << "clip three.row\n"
        << puts << "picture THREE_PHOTO 100,20\n  put three.row\n  put t.square at 100,20\n"
        << "  put three.dot2 --paint=#0000ff at 40,10\n";
    CountingGraphics graphics;
    Library library(graphics, assets.folder.path());

    // Prepares the photo with at most two drawings a step and lists how many each unfinished step
    // made; the step that reports completion is not in the list. Should preparing never finish,
    // the loop gives up after 21 steps.
    const auto prepare = [&] {
        std::vector<int> madeBySteps;
        for (int before = graphics.drawingsMade; !library.prepare("THREE_PHOTO", 2);
             before = graphics.drawingsMade) {
            madeBySteps.push_back(graphics.drawingsMade - before);
            if (madeBySteps.size() > 20)
                break;
        }
        return madeBySteps;
    };
    const std::vector<int> steps = prepare();
    ASSERT_LE(steps.size(), 8u) << "what each step made was kept for the next";
    EXPECT_THAT(steps, testing::Each(testing::Le(2)));
    EXPECT_THAT(steps, testing::Contains(0)) << "a step that reads a file makes no drawing";
    // Five dots and the square. The dot that the picture puts again has the paint #0000ff that it
    // already has in the row, so it is found and not made a seventh time.
    EXPECT_EQ(graphics.drawingsMade, 6) << "every drawing was made once";

    auto photo = library.picture("THREE_PHOTO");
    ASSERT_TRUE(photo);
    EXPECT_EQ(graphics.drawingsMade, 6) << "the picture found all made";
    Image image(100, 20);
    photo->art()->paint(image, {});
    for (std::size_t i = 0; i < colors.size(); ++i)
        EXPECT_EQ(image.colorAt(int(i) * 20 + 5, 5), colors[i]) << i;
    // The square reaches 10 to each side of (100, 20), so this pixel is in the corner of it that
    // the photo's edges leave visible.
    EXPECT_EQ(image.colorAt(95, 15), 0xffff0000);
    EXPECT_TRUE(library.prepare("THREE_PHOTO", 2)) << "nothing more to make";

    // A stage that goes while its picture is half made takes what the steps made with it.
    photo.reset();
    // Comes after the photo is given up, so that neither the test nor the library holds the
    // stage's drawings when they are counted anew.
    library.unloadStage("THREE_PHOTO");
    ASSERT_FALSE(library.prepare("THREE_PHOTO", 2)) << "reads the file again";
    ASSERT_FALSE(library.prepare("THREE_PHOTO", 2));
    library.unloadStage("THREE_PHOTO");
    // Read after the unloading, so that the two steps above do not count. Had their drawings
    // survived, the next run would make fewer than five.
    const int made = graphics.drawingsMade;
    prepare();
    EXPECT_EQ(graphics.drawingsMade, made + 5) << "every dot made anew; the square stays";
}

TEST(Preparing, APuppetThatComesOnLateBringsItsDrawingsWithItsClip)
{
    // The second comes on in its own colour and pose, as a crowd does at the start of an ending.
    AssetFolder assets(R"(
puppet doll
  joint body at 0,0
  part face on body = t.square
  pose ringed: face=t.ring
clip crowd 10
  first = doll at 100,100
  6 second = doll at 300,100 --paint=#00f
  6 second pose ringed
)");
    CountingGraphics graphics;
    Library library(graphics, assets.folder.path());
    const auto crowd = library.create("crowd");
    const int made = graphics.drawingsMade;
    // The clip stands on its first frame, yet the look of the second puppet, which enters on frame
    // 6, is already among the two.
    EXPECT_EQ(made, 2) << "each puppet's look as it comes on, made with the clip";

    crowd->gotoAndStop(6);
    Image image(400, 200);
    Renderer::drawOnce(graphics, image, *crowd, {});
    EXPECT_EQ(graphics.drawingsMade, made) << "the frame on which the second comes on makes nothing";
    EXPECT_EQ(image.colorAt(100, 100), 0xffff0000);
    // This pixel is 40 to the right of the second puppet's centre. The square of the plain doll
    // would end at 310, so something painted here shows that the ring has taken its place.
    EXPECT_EQ(image.colorAt(340, 100), 0xff000000) << "the second wears its pose";
}

} // namespace
} // namespace sorabi
