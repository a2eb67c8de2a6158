/*
 * Plays the same stage twice in one game, leaving it in between, and draws single symbols at three
 * matching moments of both rounds. After the leave, weak pointers into the library's timelines
 * tell whether the stage's art was released while shared art stayed loaded. The second round then
 * has to give the same pictures, although its art was released in the meantime.
 */
#include "runtime/Library.h"
#include "runtime/assets/Timeline.h"
#include "runtime/draw/Renderer.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace sorabi {
namespace {

// Searches depth first and tests the object before its children, so of several instances the first
// one met in child order is returned. Null means that the symbol is nowhere below the object.
const DisplayObject* findSymbol(const DisplayObject& object, std::string_view symbol)
{
    if (object.symbol() == symbol)
        return &object;
    for (const auto& child : object.children())
        if (const DisplayObject* found = findSymbol(*child, symbol))
            return found;
    return nullptr;
}

/// The instance of a symbol alone, without what the rest of the game shows around it, which changes with
/// the player's progress.
Image drawnAlone(GameFixture& game, std::string_view symbol)
{
    const DisplayObject* object = findSymbol(game.main().root(), symbol);
    if (!object)
        throw std::runtime_error(fmt::format("nothing on screen is {}", symbol));
    Image picture(AppState::stageWidth, AppState::stageHeight);
    Renderer::drawOnce(game.session.runtime().graphics(), picture, *object, {});
    return picture;
}

TEST(StageArt, AStageLeftLetsGoOfItsArtAndLooksTheSameWhenPlayedAgain)
{
    GameFixture game;
    Library& library = game.main().library();
    // The fifth stage's puppets, its second bad ending and the result popup's version of that ending.
    const auto play = [&] {
        std::map<std::string, Image> pictures;
        game.run("play 5");
        pictures.emplace("the opening's end", drawnAlone(game, "STAGE_BIRD"));
        game.steps({"tap stage.atari_huku", "take 1", "drag 1 stage.atari_sorabi",
                    "until frame stage.huku_chara 185", "tap stage.atari_bard",
                    "until frame stage.bad2_chara 145"});
        pictures.emplace("the ending's end", drawnAlone(game, "STAGE_BIRD"));
        game.run("until popup ResultPop");
        pictures.emplace("the result popup", drawnAlone(game, "BadMC_BIRD_2"));
        return pictures;
    };

    const auto first = play();
    // A weak pointer observes a timeline without owning it. An owning pointer held here would keep
    // the art alive and make expired() false whatever the library does.
    const std::weak_ptr<const Timeline> stage = library.timeline("STAGE_BIRD");
    const std::weak_ptr<const Timeline> resultVersion = library.timeline("BadMC_BIRD_2");
    const std::weak_ptr<const Timeline> shared = library.timeline("hero");
    game.run("leave");
    EXPECT_TRUE(stage.expired());
    EXPECT_TRUE(resultVersion.expired());
    EXPECT_FALSE(shared.expired()) << "the cast stays";

    const auto again = play();
    for (const auto& [moment, picture] : first) {
        // Two blank pictures would compare equal too, so without this check the comparison would
        // pass with nothing drawn.
        EXPECT_FALSE(picture.isBlank()) << moment;
        EXPECT_TRUE(again.at(moment) == picture) << moment;
    }
}

} // namespace
} // namespace sorabi
