/*
 * Holds the checks of the stage module to both of their duties: silence on the game's own assets,
 * and a report that names each mistake on assets or classes made wrong on purpose. The wrong
 * sounds are clips written into the test. The wrong names sit in a stage class whose template
 * argument picks the one that is misspelt, so that a single class covers a lookup while the stage
 * is made, one while it starts, and one for a frame label.
 */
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
    // Frames 8 and 9 carry the same unknown name: as a label it passes, as a sound it is reported.
    // Labels are thus held to a looser rule, though SE_PYUl, with a small L at its end, is still
    // caught.
    AssetScene assets(R"(
clip t.scene 9
  2 sound SE_PON STOP_SE_PON BGM_MAIN FADE_BGM SE_STOP
  3 sound SE_PONN
  4 sound STOP_BGM_MAIN
  5 label SE_PYUl
  6 label soothed
  7 label STOP_SE_PYUI
  8 label SE_RADIO
  9 sound SE_RADIO

clip t.longer 9
  include t.scene
)");
    // The four mistakes of t.scene come back in t.longer through its include, hence eight reports.
    // ElementsAre fixes their order too: by clip name, then by frame.
    EXPECT_THAT(checkClipSounds(assets.runtime.library()),
                ElementsAre("t.longer, frame 3: sound \"SE_PONN\" is not in the sound table",
                            "t.longer, frame 4: sound \"STOP_BGM_MAIN\" is not in the sound table",
                            "t.longer, frame 5: label \"SE_PYUl\" is not in the sound table",
                            "t.longer, frame 9: sound \"SE_RADIO\" is not in the sound table",
                            "t.scene, frame 3: sound \"SE_PONN\" is not in the sound table",
                            "t.scene, frame 4: sound \"STOP_BGM_MAIN\" is not in the sound table",
                            "t.scene, frame 5: label \"SE_PYUl\" is not in the sound table",
                            "t.scene, frame 9: sound \"SE_RADIO\" is not in the sound table"));
}

TEST(StageCheck, EveryStageClassIsMadeAndStartedAgainstItsLayout)
{
    GameFixture game;
    EXPECT_THAT(checkStages(game.main()), IsEmpty());
}

enum class Lacks { part, partFoundAtStart, label };

/// Stage 2's class, with one name that its layout lacks.
template <Lacks what>
class Misnamed final : public STAGE_BASE {
public:
    explicit Misnamed(Main& main) : STAGE_BASE(main, "STAGE_NINZIN") {}

    static std::shared_ptr<STAGE_BASE> make(Main& main) { return std::make_shared<Misnamed>(main); }

private:
    // Members are initialised in the order they are declared, so this clip has to stand before
    // carrotsGone, which looks for its label in it.
    Clip& op_chara = SetMovieClip("op_chara", shown);
    Clip* teacher = what == Lacks::part ? &SetMovieClip("sensei_speakr") : nullptr;
    int carrotsGone = what == Lacks::label ? labelledFrame(op_chara, "carrots_gone") : 0;

    void _start() override
    {
        // This lookup waits for the start, so a check that merely constructed the stage would miss
        // it.
        if (what == Lacks::partFoundAtStart)
            SetMovieClipEvent("atari_sensi", 1);
    }
    void skipOpening() override {}
    void openingStep() override {}
    void AtariCheck(int) override {}
};

TEST(StageCheck, ANameThatTheLayoutLacksIsReported)
{
    GameFixture game;
    EXPECT_THAT(checkStage(game.main(), Misnamed<Lacks::part>::make),
                Optional(HasSubstr("\"sensei_speakr\"")));
    EXPECT_THAT(checkStage(game.main(), Misnamed<Lacks::partFoundAtStart>::make),
                Optional(HasSubstr("\"atari_sensi\"")));
    EXPECT_THAT(checkStage(game.main(), Misnamed<Lacks::label>::make),
                Optional(HasSubstr("\"carrots_gone\"")));
}

} // namespace
} // namespace sorabi
