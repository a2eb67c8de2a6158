#include "support/AssetScene.h"

#include <gmock/gmock.h>

namespace sorabi {
namespace {

using testing::HasSubstr;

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
    RuntimeFixture game;
    EXPECT_THAT(game.runtime.library().check(), testing::IsEmpty());
}

TEST(Library, AMistakeInAClipIsReportedWithItsFileAndLine)
{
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
        std::ofstream(assets.folder.path() / "bad.svg") << svg;
        EXPECT_THAT(problemsOf(assets), HasSubstr(message)) << svg;
    }
}

} // namespace
} // namespace sorabi
