/*
 * Plays sounds through the whole engine and compares the mixed samples with the decoded
 * recordings. listen() alternates between capturing audio and ticking the engine, so sound time
 * and game time advance together; error() then measures the largest deviation from what is
 * expected. Every listen() moves the sound on, including the one inside isSilentFor(), so a test
 * has to add up the time that has passed to know which part of a recording comes next.
 */
#include "base/AppState.h"
#include "base/BaseSharedObject.h"
#include "host/OpenAlAudio.h"
#include "sound/Samples.h"
#include "sound/SoundMaster.h"
#include "sound/SoundTable.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace sorabi {
namespace {

/// The engine on OpenAL's loopback device: what a speaker would get, compared with the recordings.
struct MixedOutput : testing::Test, RuntimeFixture {
    /// OpenAL eases a change of gain over the block in which it falls.
    static constexpr int blockMs = 10;
    /// Near enough to a frame, and positions fall on whole milliseconds.
    static constexpr int blocksPerTick = 4;
    // Largest difference that still counts as equal, about 65 steps of a 16-bit sample.
    static constexpr double tolerance = 0.002;

    // Ticks fall after every fourth block, counted afresh in each call. Lengths should be
    // multiples of 40 ms to keep the rhythm: 200 ms are 20 blocks and 5 ticks.
    Samples listen(int ms)
    {
        Samples heard;
        for (int block = 1; block <= ms / blockMs; ++block) {
            const Samples more = audio->capture(OpenAlAudio::loopbackRate * blockMs / 1000);
            heard.insert(heard.end(), more.begin(), more.end());
            if (block % blocksPerTick == 0)
                tick();
        }
        return heard;
    }

    /// How far `heard` strays from `expected` at that volume; after its end, silence is expected.
    static double error(std::span<const float> heard, std::span<const float> expected, double volume)
    {
        double worst = 0;
        // The first block is left out because a change of gain is still being eased there.
        // Anything no longer than one block therefore gives 0, whatever it contains.
        for (std::size_t i = samplesIn(blockMs); i < heard.size(); ++i)
            worst = std::max(worst, std::abs(heard[i] - (i < expected.size() ? expected[i] * volume : 0)));
        return worst;
    }

    // Returns a view, so the samples must outlive it, and ms must lie within the recording.
    static std::span<const float> from(const Samples& samples, double ms)
    {
        return std::span{samples}.subspan(samplesIn(ms));
    }

    bool isSilentFor(int ms) { return error(listen(ms), {}, 0) < tolerance; }

    // master is given references to the three members before it, so they have to be constructed
    // first.
    const std::unique_ptr<OpenAlAudio> audio = OpenAlAudio::openLoopback(SORABI_SOUND_DIR);
    AppState app;
    BaseSharedObject store;
    SoundMaster master{runtime, *audio, app, store};
};

TEST_F(MixedOutput, EveryRegisteredNamePlays)
{
    for (const SoundEntry& entry : effectTable()) {
        master.playSE(entry.name);
        EXPECT_FALSE(isSilentFor(200)) << entry.name;
        // Without this the next effect could pass on the sound of the one before.
        master.stopSEAll();
    }
    for (const SoundEntry& entry : musicTable()) {
        master.playBGM(entry.name);
        EXPECT_FALSE(isSilentFor(200)) << entry.name;
    }
    master.stopBGM();
    EXPECT_TRUE(isSilentFor(200));
}

TEST_F(MixedOutput, PassesStartAtTheOffsetAndJoinSampleForSample)
{
    const Samples recording = decodeRecording("SE_KURUKURU");
    // The first pass starts at the offset as well, so all three are the same stretch, without its
    // first 40 ms.
    const auto pass = from(recording, 40);
    Samples expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), pass.begin(), pass.end());

    master.playSE("SE_KURUKURU");
    EXPECT_LT(error(listen(3000), expected, 0.9), tolerance);
    EXPECT_FALSE(master.sm.findSEByName("SE_KURUKURU")->isPlay());
}

TEST_F(MixedOutput, AFactorAboveOneAmplifies)
{
    master.playSE("SE_DOKIN_BIG");
    // The expected wave is the plain recording times 2.5, so a gain held down to 1 would fail.
    EXPECT_LT(error(listen(1000), decodeRecording("SE_DOKIN"), 2.5), tolerance);
}

TEST_F(MixedOutput, APauseHoldsThePlaceAndAMuteDoesNot)
{
    const Samples song = decodeRecording("BGM_SONG");
    master.playBGM("BGM_SONG");
    listen(2000);
    master.chudanBGM(true);
    EXPECT_TRUE(isSilentFor(1000));
    master.rePlayBGM(true);
    // The paused second does not count: the song goes on at 2000 ms.
    EXPECT_LT(error(listen(1000), from(song, 2000), 0.7), tolerance);

    master.sm.mute(true);
    EXPECT_TRUE(isSilentFor(1000));
    master.sm.unMute(true);
    // The muted second does count: 2000 ms, one second heard and one muted make 4000.
    EXPECT_LT(error(listen(1000), from(song, 4000), 0.7), tolerance);

    audio->stopAll();
    EXPECT_TRUE(isSilentFor(1000));
}

TEST_F(MixedOutput, AFadeSinksStepByStepToSilence)
{
    const Samples song = decodeRecording("BGM_SONG");
    master.playBGM("BGM_SONG");
    master.stopFadeBGM(1000);
    listen(40);
    // Two steps of 100 ms at a time, because 200 ms hold a whole number of ticks and 100 do not.
    // The volumes are 0.63, 0.49, 0.35, 0.21 and 0.07.
    for (int step = 1; step < 10; step += 2) {
        const double nowMs = 40 + (step - 1) * 100;
        const Samples heard = listen(200);
        // Just the first 60 ms are compared, as the next step falls later within the 200.
        EXPECT_LT(error(std::span{heard}.first(samplesIn(60)), from(song, nowMs), 0.07 * (10 - step)),
                  tolerance)
            << "step " << step;
    }
    EXPECT_TRUE(isSilentFor(200));
}

TEST_F(MixedOutput, MusicCarriesOnAfterAStallHasDrainedItsQueue)
{
    master.playBGM("BGM_SONG");
    // Three seconds are drawn without a tick, so nothing refills the queue and it runs dry.
    audio->capture(3 * OpenAlAudio::loopbackRate);
    tick();
    // Read after the tick that revives the music; the song must go on from here without a gap or a
    // jump.
    const double reachedMs = master.sm.findBGMByName("BGM_SONG")->soundChannel()->positionMs();
    EXPECT_GT(reachedMs, 1000);
    EXPECT_LT(error(listen(1000), from(decodeRecording("BGM_SONG"), reachedMs), 0.7), tolerance);
}

} // namespace
} // namespace sorabi
