#include "support/GameFixture.h"

#include "base/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sorabi {
namespace {

using testing::Contains;
using testing::HasSubstr;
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

// A label that only marks a frame for the stage's rule, or that the stage sounds in a way of its own, is not
// looked up in the sound table, even when it is named like a sound: the hero who sleepwalks into the crane
// game sets off its alarm on the frame marked "SE_HAPPEN", and the desert's pocket radio is a hiss and a
// voice.
struct OwnLabel {
    std::vector<std::string> steps;
    std::string label;
    std::string heard;
};

class StageOwnLabels : public testing::TestWithParam<OwnLabel> {};

TEST_P(StageOwnLabels, AreNotLookedUp)
{
    const OwnLabel& own = GetParam();
    GameFixture game;
    std::vector<std::string> lines;
    const Log::Output output{[&](std::string_view line) { lines.emplace_back(line); }};
    game.steps(own.steps);
    EXPECT_THAT(game.run("sounds")["names"], Contains(own.heard));
    EXPECT_THAT(lines, Not(Contains(HasSubstr(own.label))));
}

INSTANTIATE_TEST_SUITE_P(StageSounds, StageOwnLabels,
                         testing::Values(OwnLabel{{"play 15", "tap stage.hitArea_ufoCatcher",
                                                   "until label stage.bad3Anim1 SE_HAPPEN", "tick 4"},
                                                  "SE_HAPPEN",
                                                  "SE_SIREN"},
                                         OwnLabel{{"play 20", "until frame stage.sasori 24",
                                                   "tap stage.hitArea_stick",
                                                   "until label stage.bad2Anim SE_RADIO", "tick 2"},
                                                  "SE_RADIO",
                                                  "SE_POUTUPOUTU"}),
                         [](const testing::TestParamInfo<OwnLabel>& info) { return info.param.label; });

} // namespace
} // namespace sorabi
