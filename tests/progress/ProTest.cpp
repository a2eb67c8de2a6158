/*
 * Launches the progress model over a save, ends stages in it and checks what follows: stage
 * states, stickers, prompts, reported events and stored rows. A play sets the stage and its end
 * tag and then runs one loop of the model, which works out the results. Launching again within a
 * test reads back what was saved, since the save folder outlives the run. The records are filled
 * from the save when the stage data is loaded, so some tests act before that fill on purpose.
 */
#include "progress/Pro.h"

#include "base/AppState.h"
#include "base/Random.h"
#include "host/SilentAudio.h"
#include "progress/TextManager.h"
#include "sound/MySoundManager.h"
#include "support/RuntimeFixture.h"
#include "support/SaveFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace sorabi {
namespace {

using Numbers = std::vector<int>;
using Texts = std::vector<std::string>;
using List = SaveValue::List;

// Keeps the events as short texts in the order sent, so that a test can compare a whole list at
// once. A number equal to noNumber is left out, and the last argument of sendEvent is dropped.
struct RecordedEvents : ProgressEvents {
    void sendEvent(std::string_view name, int number, int) override
    {
        sent.push_back(number == noNumber ? std::string{name} : fmt::format("{} {}", name, number));
    }
    void sendStageClearEvent(int stageNo, bool isCleared) override
    {
        // A stage that was cleared before is recorded as "again", which tells a repeated clear
        // from a first one: "clear 6", then "again 6".
        sendEvent(isCleared ? "again" : "clear", stageNo, 0);
    }
    void sendStageHintEvent(int stageNo, int hintNo) override
    {
        sent.push_back(fmt::format("hint {} {}", stageNo, hintNo));
    }

    Texts sent;
};

/// The progress model over the shipped tables, a real save file and the real sound engine.
struct Progress : testing::Test {
    // One start of the game. The model is handed the store, the tables and the sound engine, so it
    // is declared after them: members are built in this order and destroyed in reverse.
    struct Run {
        Run(Progress& test, MySqlLite& opened)
            : store(opened), sound(test.screen.runtime, test.audio, test.app, store), tables(test.texts),
              pro(test.app, store, tables, sound, test.events)
        {
        }

        MySqlLite& store;
        MySoundManager sound;
        Tables tables;
        Pro pro;
    };

    Progress()
    {
        for (const char* name : {"StageData.txt", "StickerData.txt"})
            texts.addFile(name);
    }

    /// Starts the game, again if it runs, after writing the given keys into its save.
    Pro& launch(const SaveData& edits = {}, int testMode = 0)
    {
        // The old run refers to the store, so it has to end before the folder restarts.
        run.reset();
        // The edits replace the whole save, so keys that are not given are gone. They are flushed
        // and the folder is restarted once more below, which makes the model read them from the
        // save.
        if (!edits.empty()) {
            MySqlLite& store = folder.restart();
            store.data = edits;
            store.flush();
        }
        run.emplace(*this, folder.restart());
        // Set before createPlayData, so that the mode is already in force when the play data is
        // made.
        run->pro.TEST_MODE = testMode;
        run->pro.createPlayData();
        return run->pro;
    }

    // Also loads the stage data, which fills the records. A plain launch leaves that undone.
    Pro& launchAfterTutorial(int testMode = 1)
    {
        Pro& pro = launch({}, testMode);
        run->tables.loadStageData();
        return pro;
    }

    /// One play as the play screen goes through it. Answers with the stickers that the result would list.
    Numbers play(int stageNo, std::string_view endTag)
    {
        Pro& pro = run->pro;
        // Events and the new flag are cleared first, so what a test reads afterwards belongs to
        // this play alone. The sticker list is moved out at the end, which leaves it empty for the
        // next play.
        events.sent.clear();
        pro.setStageSelectNo(stageNo);
        pro.resetnewflg();
        pro.setEndFlg(endTag);
        pro._loop();
        pro.RESULT_NEW_STICKER_ARR.clear();
        return std::exchange(pro.RESULT_STICKER_ARR, {});
    }

    /// One digit for each stage.
    std::string states()
    {
        run->tables.loadStageData();
        // Entry zero of the list belongs to no stage, so its digit is cut off and the first
        // character stands for stage 1. "31111000..." means state 3 for stage 1, state 1 for
        // stages 2 to 5 and state 0 for the rest.
        return fmt::to_string(fmt::join(run->pro.checkStageStatAll(), "")).substr(1);
    }

    // The order matters here too: the files need the folder, the texts need the files and the
    // audio needs the screen's clock. The run refers to nearly all of them and comes last, so it
    // is destroyed first.
    test::SaveFolder folder;
    DesktopFiles shipped{folder.root, DesktopFiles::builtInstallDirectory()};
    TextManager texts{shipped};
    RuntimeFixture screen;
    SilentAudio audio{SORABI_SOUND_DIR, screen.clock};
    AppState app;
    RecordedEvents events;
    std::optional<Run> run;
};

TEST_F(Progress, TheTutorialClearsStageOneAndOpensStageSix)
{
    Pro& pro = launch();
    EXPECT_EQ(pro.getLastStageNo(), 1);
    pro.setStageSelectNo(1);
    EXPECT_EQ(run->tables.maximumStageNum, 0) << "choosing a stage started the fill";
    EXPECT_EQ(states(), "11111000000000000000000000000000");

    pro.tutorialEnd();
    EXPECT_EQ(states(), "31111000000000000000000000000000");
    pro.setEndFlg("CLEAR");
    pro._loop();
    // The ending lists sticker 1 for the result but does not count it as new, and stage 1 is
    // reported as a first clear both by tutorialEnd and by the ending.
    EXPECT_EQ(pro.RESULT_STICKER_ARR, Numbers{1});
    EXPECT_EQ(pro.RESULT_NEW_STICKER_ARR, Numbers{});
    EXPECT_EQ(events.sent, (Texts{"clear 1", "clear 1"}));

    EXPECT_FALSE(launch().getTutorialFlg());
    EXPECT_EQ(run->pro.getStickerNum(), 1) << "the count needs the fill";
    EXPECT_EQ(states(), "41111100000000000000000000000000");
}

TEST_F(Progress, TheSavedListsKeepAnEmptyEntryZero)
{
    launchAfterTutorial();
    play(2, "BAD1");
    run->pro.setHintKaihoFlg(2, 1);
    EXPECT_EQ(events.sent.back(), "hint 2 1");

    // Writing goes on behind the test, so it waits before a second, read-only connection looks
    // into the file.
    run->store.waitUntilWritten();
    SqlConnection file{folder.save, SqlConnection::Mode::readOnly};
    const auto row = [&](const char* key) {
        return file.run("SELECT type || ':' || value AS r FROM etc_data_sorabi WHERE key = ?", {key})
            .at(0)["r"]
            .toText();
    };
    EXPECT_EQ(row("lastStageNo"), "P:2");
    // Nothing stands between the colon and the first line break because entry zero is empty. Then
    // come stage 1 with 1, stage 2 with 3, stages 3 to 5 with 1 and stage 6 with 0.
    EXPECT_THAT(row("stageStatArr"), testing::StartsWith("A:\n1\n3\n1\n1\n1\n0\n"));
    EXPECT_THAT(row("hintKaihoArr"), testing::StartsWith("AA:\n\t0\t0\t0\t\n\t1\t0\t0\t\n"));
    // In nested lists both the outer list and its rows keep an empty entry zero. The 100 is in the
    // second place of stage 2's row, the sticker that BAD1 awards.
    EXPECT_THAT(row("stickerKaihoArr"), testing::HasSubstr("\t\n\t0\t100\t0\t0\t0\t0\t0\t0\t0\t0\t\n"));
}

TEST_F(Progress, EachEndingAwardsItsSticker)
{
    Pro& pro = launchAfterTutorial();
    const struct {
        int stageNo;
        const char* endTag;
        const char* sticker;
    } cases[] = {
        {2, "BAD1", "NINZIN_STICKER_2"},
        {2, "BAD2", "NINZIN_STICKER_1"},
        {2, "CLEAR", "NINZIN_STICKER_3"},
        {3, "BAD4", "YASAI_STICKER_4"},
        {10, "BAD10", "COFFEE_STICKER_1"},
        {10, "BAD20", "COFFEE_STICKER_2"},
        {10, "BAD40", "COFFEE_STICKER_4"},
        {28, "BAD1", "AVOID_STICKER_1"},
        {28, "BAD3", "AVOID_STICKER_4"},
        {3, "BAD6", ""},
        {3, "BAD", ""},
        {3, "BAD10", ""},
        {3, "CLEARED", ""},
        {99, "CLEAR", ""},
    };
    for (const auto& [stageNo, endTag, sticker] : cases) {
        // The tags are joined, so a second sticker would make the text too long, and an ending
        // without a sticker leaves it empty.
        std::string awarded;
        for (const int stickerNo : play(stageNo, endTag))
            awarded += pro.getStickerTag(stickerNo);
        EXPECT_EQ(awarded, sticker) << stageNo << endTag;
    }
    // Stage 10 has stickers 33 to 38. The three endings above awarded 33, 34 and 36, so three
    // remain, and the list gives 35, 37 and 38 behind its entry zero.
    EXPECT_EQ(pro.getNokoriEndCount(10), 3);
    EXPECT_EQ(pro.getStageSticker(10), (Numbers{0, 35, 37, 38}));
}

TEST_F(Progress, AStickerIsNewAndReportedOnlyOnce)
{
    Pro& pro = launchAfterTutorial();
    pro.changeStageStat(6, Tables::STEP_KAIHO_TAIKI);
    pro.setStageSelectNo(6);
    // The argument counts within the stage: the fourth sticker of stage 6 is number 20. The ending
    // adds 21. Since play clears the events first, "StickerGet 20" is seen to come from the loop,
    // not from this call.
    pro.setStickerStatGameScene(4);
    EXPECT_EQ(play(6, "CLEAR"), (Numbers{20, 21}));
    EXPECT_TRUE(pro.getnewflg());
    EXPECT_EQ(events.sent, (Texts{"clear 6", "StickerGet 20", "StickerGet 21"}));

    pro.setStickerStatWatch(21);
    pro.setStickerHintKaiho(21);
    // The ending lists its sticker again, but it is neither new nor reported. The checks after the
    // relaunch show that this second award did not take back its checked state either.
    EXPECT_EQ(play(6, "CLEAR"), Numbers{21});
    EXPECT_FALSE(pro.getnewflg());
    EXPECT_EQ(events.sent, Texts{"again 6"});
    EXPECT_EQ(launch().getStickerStatLocal(6, 5), Tables::STICKER_STEP_CHECKED);
    EXPECT_EQ(states(), "11111410000000000000000000000000");
}

TEST_F(Progress, AStageStateOnlyStepsForward)
{
    // Pairs of old and new state. One step forward is allowed, and so is the jump from 1 to 3.
    const std::set<std::pair<int, int>> allowed{{0, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 5}};
    launchAfterTutorial();
    for (int to = -1; to <= 6; ++to) {
        // Stage n starts in state n - 1, hence the from + 1 below. Stage 3, for example, holds 2:
        // a change to 3 is taken, while a change to 1 leaves it at 2. The values -1 and 6 lie
        // outside the states and change nothing. Changes stay in the save, so each target starts
        // from a fresh one.
        Pro& pro = launch({{"stageStatArr", List{{}, 0, 1, 2, 3, 4, 5}}});
        run->tables.loadStageData();
        for (int from = 0; from <= 5; ++from) {
            pro.changeStageStat(from + 1, to);
            EXPECT_EQ(pro.checkStageStat(from + 1), allowed.contains({from, to}) ? to : from);
        }
    }
}

TEST_F(Progress, AWholeGameOpensItsStagesAndPromptsInTurn)
{
    Pro& pro = launchAfterTutorial();
    for (int stageNo = 1; stageNo <= 30; ++stageNo) {
        SCOPED_TRACE(stageNo);
        EXPECT_EQ(pro.GetLastStage(), stageNo);
        EXPECT_EQ(pro.checkStageStat(31), 0);
        play(stageNo, "CLEAR");
        EXPECT_EQ(pro.getReviewTiming(), stageNo == 5);
        EXPECT_EQ(pro.getKoukokuTiming(), stageNo == 3 || stageNo == 8);
        EXPECT_EQ(pro.getKokutiTiming(), stageNo == 30);
        // Prompts are answered as they come up, since the loop expects them to be gone after the
        // next stage. The one due after stage 3 returns after stage 8 although it was answered.
        if (pro.getReviewTiming())
            pro.setReviewFlg(1);
        if (pro.getKoukokuTiming())
            pro.setKoukokuFlg(1);
    }
    EXPECT_FALSE(pro.getKokutiTiming());
    EXPECT_FALSE(pro.interSkip);

    EXPECT_EQ(play(31, "CLEAR"), Numbers{});
    EXPECT_EQ(events.sent, Texts{"clear 31"});
    // Reads the flag and resets it in one go, so that the check after lastStageEnd would notice if
    // that call raised it again.
    EXPECT_TRUE(std::exchange(pro.interSkip, false));
    pro.lastStageEnd();
    EXPECT_FALSE(pro.interSkip);

    pro.setCompPopFlg(1);
    // Wins the stickers one by one in the order of their numbers. Those won in the loop above do
    // not raise the count, so the checks depend on the count reached, not on stickerNo.
    for (int stickerNo = 1; stickerNo <= pro.getStickerMAX(); ++stickerNo) {
        const int stageNo = run->tables.getStickerStageNo(stickerNo);
        pro.setStageSelectNo(stageNo);
        pro.setStickerStatGameScene(pro.getStickerLocal(stickerNo));
        play(stageNo, "");
        const int got = pro.getStickerNum();
        EXPECT_EQ(pro.checkStageStat(32) > 0, got >= 100) << got;
        EXPECT_EQ(pro.getCompTiming(), got >= 100) << got;
        // The comparison with a truth value demands exactly one event in the play that reaches 134
        // and none in the others.
        EXPECT_EQ(std::ranges::count(events.sent, "StickerComplete"), got == 134) << got;
    }
}

TEST_F(Progress, TheBonusStageWaitsForTheFinale)
{
    Pro& pro = launchAfterTutorial(4);
    EXPECT_EQ(states(), "55555555555555555555555555555300");
    // One short of the 100 stickers at which the whole-game test sees stage 32 open. It stays at 0
    // after stage 30 and opens when stage 31 is cleared.
    EXPECT_EQ(pro.getStickerNum(), 99);
    play(30, "CLEAR");
    EXPECT_EQ(states(), "55555555555555555555555555555410");
    play(31, "CLEAR");
    EXPECT_EQ(states(), "55555555555555555555555555555441");
}

TEST_F(Progress, AWriteWaitsForTheFramesEndAndNeverBlanksUnreadRecords)
{
    // No loop runs after this choice, so the next launch comes before any frame's end.
    launchAfterTutorial().setStageSelectNo(2);
    launch();
    EXPECT_EQ(states().substr(0, 3), "111");
    play(2, "CLEAR");

    // Here the loop runs while the records are still unfilled. The new stage number must be saved,
    // yet the state 4 of stage 2 from the play before has to survive that write.
    launch().setStageSelectNo(3);
    run->pro._loop();
    EXPECT_EQ(launch().getLastStageNo(), 3);
    EXPECT_EQ(states().substr(0, 3), "141");
}

TEST_F(Progress, SoundSettingsApplyAndAreSavedAtOnce)
{
    Pro& pro = launch();
    pro.isMasterVol = 50;
    pro.isSEFlg = 2;
    pro.StageVol(50);
    // Both volumes are percentages and multiply: 0.5 times 0.5 gives 0.25.
    EXPECT_DOUBLE_EQ(run->sound.bgmVol(), 0.25);
    // No loop ran in between, so the settings were saved when they were set, unlike stage
    // progress.
    EXPECT_EQ(launch().isMasterVol, 50);
    EXPECT_EQ(run->pro.isSEFlg, 2);
}

TEST_F(Progress, AShortOrIllShapedListReadsAsZerosAndGrowsWhenWritten)
{
    launchAfterTutorial();
    const SaveValue typed{List{0, 1}, {SaveValue::Elements::integers}};
    // Three wrong shapes: a state list that ends after stage 1, a text in place of a list, and a
    // flat list of integers where rows are expected.
    Pro& pro = launch({{"stageStatArr", List{{}, 5}}, {"hintKaihoArr", "text"}, {"stickerKaihoArr", typed}});
    EXPECT_EQ(pro.getStickerNum(), 0);
    EXPECT_EQ(states(), "50000000000000000000000000000000");
    // Stage 32 lies far beyond what was stored, so the lists have to grow before the hint and the
    // sticker can be kept.
    pro.setHintKaihoFlg(32, 3);
    play(32, "BAD2");
    EXPECT_TRUE(launch().getHintKaihoFlg(32, 3));
    EXPECT_EQ(run->pro.getStickerStatLocal(32, 2), Tables::STICKER_STEP_KAIHO);
}

TEST_F(Progress, HostileValuesInGoodRowsReadAsValuesThatTheScreensKnow)
{
    const List scalars{-1, 99, 2147483647, -2147483648.0, 1e300, "NaN", "", "\xff\t\n", true, 0.5, 100, 1};
    // The fixed seed gives the same saves in each run of the test, so a failing round can be
    // repeated.
    Random random{1};
    // Builds a scalar at depth 0 and otherwise a list of up to 40 elements one level shallower. It
    // receives itself as an argument because a lambda cannot name itself.
    const auto any = [&](auto& self, int depth) -> SaveValue {
        if (depth == 0)
            return scalars[random.range(0, static_cast<int>(scalars.size()) - 1)];
        List list(random.range(0, 40));
        for (SaveValue& element : list)
            element = self(self, depth - 1);
        return list;
    };

    launchAfterTutorial();
    for (int round = 0; round < test::enduranceRounds(25); ++round) {
        SCOPED_TRACE(round);
        SaveData edits = run->store.data;
        // Starts from the keys of the last run's save, so the names are real and the values are
        // not. Keys that begin with "ini" get a plain 1 instead of a random value.
        for (auto& [key, value] : edits)
            value = key.starts_with("ini") ? 1 : any(any, random.range(0, 2));
        Pro& pro = launch(edits);

        EXPECT_THAT(pro.getLastStageNo(), testing::AllOf(testing::Ge(1), testing::Le(32)));
        EXPECT_THAT(pro.isMasterVol, testing::AllOf(testing::Ge(0), testing::Le(100)));
        EXPECT_THAT(states(), testing::MatchesRegex("[0-5]{32}"));
        for (int stickerNo = 1; stickerNo <= pro.getStickerMAX(); ++stickerNo)
            EXPECT_THAT(pro.getStickerStat(stickerNo), testing::AnyOf(0, 1, 100, 101));
        play(2, "BAD1");
        // BAD1 awards the second sticker of stage 2. The check allows more than the awarded state
        // because the random save may already have held a higher one.
        EXPECT_GE(launch().getStickerStatLocal(2, 2), Tables::STICKER_STEP_KAIHO);
    }
}

} // namespace
} // namespace sorabi
