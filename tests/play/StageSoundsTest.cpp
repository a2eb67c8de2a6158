#include "support/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sorabi {
namespace {

using testing::Contains;
using testing::Not;

// The bird that the friend kept the bread from pecks the hero on a loop, and one peck falls on the very tick
// that ends the ending.
TEST(StageSounds, TheTickThatEndsAnEndingSilencesTheClips)
{
    GameFixture game;
    game.steps({"play 5", "tap stage.atari_rand", "tap stage.atari_rand", "take 2",
                "drag 2 stage.atari_friend", "until frame stage.bad3_charaB 52", "tick 134"});
    game.run("sounds");
    game.steps({"tick 8"});
    EXPECT_THAT(game.run("sounds")["names"], Contains("SE_BISI")) << "a peck while the ending runs";

    game.steps({"tick", "expect frame stage.bad3_charaB.anim_hit 3", "expect step 6"});
    EXPECT_THAT(game.run("sounds")["names"], Not(Contains("SE_BISI")));
}

} // namespace
} // namespace sorabi
