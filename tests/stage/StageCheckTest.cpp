#include "stage/StageCheck.h"
#include "support/AssetScene.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sorabi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

TEST(StageCheck, EveryNameThatAClipSoundsIsInTheSoundTable)
{
    RuntimeFixture game;
    EXPECT_THAT(checkClipSounds(game.runtime.library()), IsEmpty());
}

TEST(StageCheck, AMisspeltSoundIsReportedInEveryClipThatHearsIt)
{
    AssetScene assets(R"(
clip t.scene 9
  2 sound SE_PON STOP_SE_PON BGM_MAIN FADE_BGM SE_STOP
  3 sound SE_PONN
  4 sound STOP_BGM_MAIN
  5 label SE_PYUl
  6 label soothed
  7 label STOP_SE_PYUI

clip t.longer 9
  include t.scene
)");
    EXPECT_THAT(checkClipSounds(assets.runtime.library()),
                ElementsAre("t.longer, frame 3: sound \"SE_PONN\" is not in the sound table",
                            "t.longer, frame 4: sound \"STOP_BGM_MAIN\" is not in the sound table",
                            "t.longer, frame 5: label \"SE_PYUl\" is not in the sound table",
                            "t.scene, frame 3: sound \"SE_PONN\" is not in the sound table",
                            "t.scene, frame 4: sound \"STOP_BGM_MAIN\" is not in the sound table",
                            "t.scene, frame 5: label \"SE_PYUl\" is not in the sound table"));
}

TEST(StageCheck, EveryStageClassIsMadeAndStartedAgainstItsLayout)
{
    GameFixture game;
    EXPECT_THAT(checkStages(game.main()), IsEmpty());
}

/// Stage 2's layout, with one part that it lacks, found as the class is made or as it starts.
template <bool inStart>
class MisnamedPart final : public STAGE_BASE {
public:
    explicit MisnamedPart(Main& main) : STAGE_BASE(main, "STAGE_NINZIN") {}

    static std::shared_ptr<STAGE_BASE> make(Main& main) { return std::make_shared<MisnamedPart>(main); }

private:
    Clip& op_chara = SetMovieClip("op_chara", shown);
    Clip* teacher = inStart ? nullptr : &SetMovieClip("sensei_speakr");

    void _start() override
    {
        if (inStart)
            SetMovieClipEvent("atari_sensi", 1);
    }
    void skipOpening() override {}
    void openingStep() override {}
    void AtariCheck(int) override {}
};

TEST(StageCheck, APartThatTheLayoutLacksIsReported)
{
    GameFixture game;
    EXPECT_THAT(checkStage(game.main(), MisnamedPart<false>::make), Optional(HasSubstr("\"sensei_speakr\"")));
    EXPECT_THAT(checkStage(game.main(), MisnamedPart<true>::make), Optional(HasSubstr("\"atari_sensi\"")));
}

} // namespace
} // namespace sorabi
