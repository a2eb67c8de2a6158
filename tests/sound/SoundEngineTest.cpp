/*
 * Checks the rules of the sound engine by ticks, volumes and starts, without a real output.
 * SilentAudio follows the virtual clock and reports each start to the started list, so a test acts
 * on master or sm, ticks, and reads the sound's state. A second has 24 ticks throughout, which
 * turns tick counts into positions and lengths. Calls with true and calls without it stand for two
 * separate holders of a pause or mute, the system and the game.
 */
#include "base/AppState.h"
#include "base/BaseSharedObject.h"
#include "base/Log.h"
#include "host/SilentAudio.h"
#include "sound/SoundDG.h"
#include "sound/SoundMaster.h"
#include "sound/SoundTable.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sorabi {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

struct CountingStore : BaseSharedObject {
    // Counts and reports success without calling the base, so tests can see when a save is asked
    // for.
    bool flush() override { return ++flushes; }
    int flushes = 0;
};

/// The engine with the real recordings, on the virtual clock.
struct SoundEngine : testing::Test, RuntimeFixture {
    /// Ten passes of exactly one second.
    static constexpr auto timer = "SE_TIMER_FAST";

    // The name must be registered, since the result of the search is dereferenced unchecked.
    const MySound& effect(std::string_view name) const { return *sm.findSEByName(name); }
    const MySound& track(std::string_view name) const { return *sm.findBGMByName(name); }

    int ticksUntilSilent(const MySound& sound)
    {
        int ticks = 0;
        // Gives up after 1000 ticks, about 42 seconds, so a result of 1000 means that the sound
        // never ended.
        for (; sound.isPlay() && ticks < 1000; ++ticks)
            tick();
        return ticks;
    }

    /// Each volume that the sound plays at, in order.
    std::vector<double> volumesOver(int ticks, const MySound& sound)
    {
        std::vector<double> volumes;
        // Reads before each tick and stops with the sound, as the channel is asked only while it
        // plays. Repeats in a row merge: 0, 0, 0.07, 0.07 gives 0, 0.07, while a volume that
        // returns later is listed again.
        for (; ticks > 0 && sound.isPlay(); --ticks, tick()) {
            if (volumes.empty() || volumes.back() != sound.soundChannel()->volume())
                volumes.push_back(sound.soundChannel()->volume());
        }
        return volumes;
    }

    // Stands before audio, whose callback writes to it; audio, app and store in turn stand before
    // master, which refers to them.
    std::vector<std::string> started;
    SilentAudio audio{SORABI_SOUND_DIR, clock, [this](const std::string& name) { started.push_back(name); }};
    AppState app;
    CountingStore store;
    SoundMaster master{runtime, audio, app, store};
    MySoundManager& sm = master.sm;
};

TEST_F(SoundEngine, PassesAreCountedOverARestartButNotOverAPause)
{
    master.playSE(timer);
    EXPECT_EQ(ticksUntilSilent(effect(timer)), 10 * 24);
    EXPECT_TRUE(effect(timer).isLoaded());

    master.playSE(timer);
    tick(2 * 24 + 12);
    master.playSE(timer);
    // Two of the ten passes were complete and stay counted. The third begins anew, which leaves
    // eight full ones.
    EXPECT_EQ(ticksUntilSilent(effect(timer)), 8 * 24);

    master.playSE(timer);
    tick(2 * 24 + 12);
    master.chudanSEAll();
    tick(100);
    master.rePlaySEAll();
    // The resumed half pass takes 12 ticks and counts as the first of ten, so nine full ones
    // follow. The pause keeps the place within the pass but not the two passes already done.
    EXPECT_EQ(ticksUntilSilent(effect(timer)), 12 + 9 * 24);
    EXPECT_EQ(started.size(), 4U) << "passes and resumes are not starts";
}

TEST_F(SoundEngine, RegistrationKeepsTheFirstEntryAndMendsItsValues)
{
    sm.addSE({.name = "SE_WARA", .recording = timer, .volume = 0.3});
    EXPECT_EQ(master.getSeDefaultVolPer("SE_WARA"), 1);

    // A volume of 3 is brought down to 2.5 and zero loops become one pass. Starting at 250 ms
    // leaves 750 of the second, which is 18 ticks.
    sm.addSE({.name = "odd", .recording = timer, .startTime = 250, .loops = 0, .volume = 3});
    EXPECT_EQ(master.getSeDefaultVolPer("odd"), 2.5);
    master.playSE("odd");
    EXPECT_EQ(ticksUntilSilent(effect("odd")), 18);
}

TEST_F(SoundEngine, UnknownNamesAreIgnoredAndAMissingRecordingIsARefusedStart)
{
    master.playBGM("BGM_MAIN");
    master.playBGM("BGM_NONE");
    master.playSE("");
    // Music and effects are looked up separately, so a music name is unknown here.
    master.playSE("BGM_MAIN");
    master.stopSE("SE_NONE");
    sm.insertVolSE("SE_NONE", 100, 1);
    EXPECT_THAT(started, ElementsAre("BGM_MAIN"));
    EXPECT_EQ(sm.currentBGM(), "BGM_MAIN");
    EXPECT_EQ(master.getSeCurrentVolPer("SE_NONE"), 0);

    sm.addBGM({.name = "lost", .recording = "no such file"});
    master.playBGM("lost");
    // Unlike an unknown name, a registered one without a recording ends the current track before
    // its own start is refused.
    EXPECT_EQ(sm.currentBGM(), "");
    EXPECT_FALSE(track("lost").isPlay());
}

TEST_F(SoundEngine, AnUnknownNameIsLoggedTheFirstTimeThatItIsAskedFor)
{
    std::vector<std::string> lines;
    // Declared after lines, so it is gone before the list that it writes to.
    const Log::Output output{[&](std::string_view line) { lines.emplace_back(line); }};
    for (int round = 0; round < 2; ++round) {
        master.playSE("SE_PONN");
        master.stopSE("SE_PONN");
        master.playBGM("BGM_NONE");
        master.playSE(""); // a silent button
        master.playSE("SE_PON");
    }
    // Playing and stopping share one memory of unknown names: SE_PONN is asked for four times and
    // logged once. The empty name is never logged.
    EXPECT_THAT(lines, ElementsAre(HasSubstr("\"SE_PONN\""), HasSubstr("\"BGM_NONE\"")));
}

TEST_F(SoundEngine, FadesMoveInTenthsOfASecond)
{
    // The calls below name no engine, so it has to be registered with SoundDG first.
    SoundDG::regist(master);
    SoundDG::playFadeBGM("BGM_MAIN");
    // Ten steps of 0.07 lead from 0 to 0.7, and 36 ticks, a second and a half, leave time for the
    // last to settle.
    EXPECT_THAT(volumesOver(36, track("BGM_MAIN")),
                Pointwise(DoubleNear(1e-9), {0., .07, .14, .21, .28, .35, .42, .49, .56, .63, .7}));

    SoundDG::stopFadeBGM();
    master.playBGM("BGM_MAIN"); // still current, so the fade goes on
    // There is no 0 at the end, because the track stops where that step would fall.
    EXPECT_THAT(volumesOver(36, track("BGM_MAIN")),
                Pointwise(DoubleNear(1e-9), {.7, .63, .56, .49, .42, .35, .28, .21, .14, .07}));
    EXPECT_EQ(sm.currentBGM(), "");
}

TEST_F(SoundEngine, FadesTooShortForAStepNeverDivideByZero)
{
    master.playFadeBGM("BGM_MAIN", 50);
    // 50 ms hold no step of 100, so the full volume is there at once.
    EXPECT_EQ(track("BGM_MAIN").soundChannel()->volume(), 0.7);
    master.stopFadeBGM(50);
    master.setBgmVol(0.5);
    // The finished fade keeps the track at 0 until the next tick stops it, and a new music volume
    // must not bring it back.
    EXPECT_EQ(track("BGM_MAIN").soundChannel()->volume(), 0);
    EXPECT_EQ(ticksUntilSilent(track("BGM_MAIN")), 1);

    master.playBGM("BGM_MAIN");
    master.stopFadeBGM(0);
    // With a length of 0 the track ends within the call, without a tick.
    EXPECT_EQ(sm.currentBGM(), "");
}

TEST_F(SoundEngine, AFadeRunsOnWhileMutedButHoldsWhileTheVolumeIsOff)
{
    master.playBGM("BGM_MAIN");
    master.stopFadeBGM();
    master.volOffBGM();
    // The list alone would also fit a track that ended early; that the fade still has its ticks to
    // run further down shows that it was held.
    EXPECT_THAT(volumesOver(100, track("BGM_MAIN")), ElementsAre(0));
    master.volOnBGM();
    sm.mute(true);
    // Ten steps of 2.4 ticks make 24, less what had passed of the fade before and the rounding to
    // whole ticks.
    EXPECT_NEAR(ticksUntilSilent(track("BGM_MAIN")), 22, 2);
}

TEST_F(SoundEngine, AFreshStartEndsTheOldFadeAndPause)
{
    master.playBGM("BGM_MAIN");
    master.stopFadeBGM();
    tick(12);
    master.chudanBGM(true);
    master.rePlayBGM(true);
    // A track that was fading out is not brought back by the resume.
    EXPECT_EQ(sm.currentBGM(), "");
    master.playBGM("BGM_MAIN");
    EXPECT_THAT(volumesOver(48, track("BGM_MAIN")), ElementsAre(0.7));

    master.playSE(timer);
    tick(18);
    master.chudanSEAll();
    master.playSE(timer);
    master.rePlaySEAll();
    // The new start replaces the pause at 750 ms, so the resume finds nothing to continue and the
    // position stays at 0.
    EXPECT_EQ(effect(timer).soundChannel()->positionMs(), 0);
}

TEST_F(SoundEngine, EffectsResumeOnlyOnceGameAndSystemHaveBothLetGo)
{
    master.playSE(timer);
    tick(12);
    master.chudanSEAll(true);
    master.chudanSEAll();
    master.rePlaySEAll(true);
    EXPECT_FALSE(effect(timer).isPlay());
    master.rePlaySEAll();
    ASSERT_TRUE(effect(timer).isPlay());
    // 12 ticks are 500 ms; the time spent paused adds nothing.
    EXPECT_EQ(effect(timer).soundChannel()->positionMs(), 500);

    master.chudanSEAll();
    sm.no_play_del_all();
    master.rePlaySEAll();
    EXPECT_FALSE(effect(timer).isPlay()) << "a scene change drops what is paused";
}

TEST_F(SoundEngine, RequestsAreDroppedWhileTheApplicationIsPaused)
{
    master.playBGM("BGM_MAIN");
    master.playSE(timer);
    app.chudanFlg = true;
    master.chudanBGM(true);
    master.chudanSEAll(true);
    master.playSE("SE_PI");
    master.playBGM("BGM_SONG");
    // These requests must leave no trace: the track still plays afterwards, and at 0.7, so neither
    // the stop nor the switched-off volume was kept for later.
    master.stopBGM();
    master.stopSEAll();
    master.volOffBGM();
    master.rePlaySEAll(true);
    EXPECT_FALSE(effect(timer).isPlay());

    app.chudanFlg = false;
    master.rePlayBGM(true);
    // The effect stayed silent after the resume made under chudanFlg and needs this one, made with
    // the flag down.
    master.rePlaySEAll();
    EXPECT_THAT(started, ElementsAre("BGM_MAIN", timer));
    EXPECT_TRUE(effect(timer).isPlay());
    EXPECT_THAT(volumesOver(1, track("BGM_MAIN")), ElementsAre(0.7));
}

TEST_F(SoundEngine, TheTwentyFirstEffectPushesOutTheOneStartedLongestAgo)
{
    const auto table = effectTable();
    for (const SoundEntry& entry : table.first(20))
        master.playSE(entry.name);
    // Otherwise all starts would bear the same time, and playing table[0] again would not make it
    // the newest.
    clock.advance(Milliseconds{1});
    master.playSE(table[0].name);
    EXPECT_TRUE(effect(table[1].name).isPlay());

    master.playSE(table[20].name);
    EXPECT_TRUE(effect(table[0].name).isPlay());
    // table[0] was renewed, which makes table[1] the oldest of the twenty, and it is unloaded to
    // make room.
    EXPECT_FALSE(effect(table[1].name).isLoaded());

    master.stopSE(table[5].name);
    master.playSE(table[21].name);
    EXPECT_TRUE(effect(table[2].name).isPlay()) << "a stopped effect leaves room";
}

TEST_F(SoundEngine, VolumesAreCutToHundredthsAndSavedOnceTheyRest)
{
    EXPECT_EQ(store.flushes, 1) << "the first run saves the initial volumes";
    // 0.29 is the delicate one: times 100 it comes to slightly less than 29 in floating point, so
    // plain truncation would give 0.28.
    for (const auto& [given, kept] : {std::pair{1.5, 1.0}, {-0.2, 0.0}, {0.29, 0.29}, {0.555, 0.55}}) {
        master.setBgmVol(given);
        EXPECT_EQ(master.bgmVol(), kept);
        // Each change starts the wait of 24 ticks again, so four times 23 ticks save nothing and
        // the next tick does.
        tick(23);
    }
    EXPECT_EQ(store.flushes, 1);
    tick();
    EXPECT_EQ(store.flushes, 2);
    // The track's own factor of 0.5 times the music volume of 0.55.
    EXPECT_EQ(master.getBgmCurrentVolPer("BGM_DREAM"), 0.275);

    // Set before the second engine is built, since that is when it reads its volumes.
    store.set("seVol", "0.25"); // as it comes back from the file
    SoundMaster restarted{runtime, audio, app, store};
    EXPECT_EQ(restarted.masterVol(), 0.4);
    EXPECT_EQ(restarted.seVol(), 0.4);
}

TEST_F(SoundEngine, AVolumeChosenWhileMutedIsHeardAfterwards)
{
    master.playBGM("BGM_DREAM");
    sm.mute();
    sm.mute(true);
    master.setBgmVol(0.5);
    EXPECT_EQ(track("BGM_DREAM").soundChannel()->volume(), 0);
    sm.unMute(true);
    // The chosen 0.5 times the track's 0.5. Lifting the system's mute is enough to hear it, while
    // isMuted() still reports the game's.
    EXPECT_EQ(track("BGM_DREAM").soundChannel()->volume(), 0.25);
    EXPECT_TRUE(sm.isMuted());
}

TEST_F(SoundEngine, TheStoredSwitchSilencesLaterStarts)
{
    store.set("soundNg", "1");
    master.muteSet();
    master.playSE(timer);
    EXPECT_THAT(volumesOver(48, effect(timer)), ElementsAre(0));
    store.set("soundNg", 0);
    // The switch is taken over by this call, and it reaches the effect that is already playing as
    // well as later starts.
    master.muteSet();
    EXPECT_THAT(volumesOver(48, effect(timer)), ElementsAre(1));
}

TEST_F(SoundEngine, AnEnvelopeShapesEveryPassUntilItIsReset)
{
    sm.addBGM({.name = "tick", .recording = timer, .loops = 2, .volume = 0.8});
    // 200 ms are two steps of half the volume, 0.4 each, up at the start of a pass and down at its
    // end.
    sm.setLoopFedeBGM("tick", 200);
    master.playBGM("tick");
    EXPECT_THAT(volumesOver(100, track("tick")),
                Pointwise(DoubleNear(1e-9), {0., .4, .8, .4, 0., .4, .8, .4, 0.}));

    master.resetBGM("tick");
    master.clearBGMAll();
    master.playBGM("tick");
    // After the reset the track plays at its plain 0.8 from the first tick.
    EXPECT_THAT(volumesOver(100, track("tick")), ElementsAre(0.8));
}

} // namespace
} // namespace sorabi
