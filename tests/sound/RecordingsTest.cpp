/*
 * Examines the rendered recordings against the sound tables, without starting the engine. Entries
 * are first grouped by recording, since several names may share one with different factors,
 * offsets and passes. Each recording is then decoded and measured once, and the limits are applied
 * for each entry that uses it. The loop tests look at the join between two passes and at the total
 * length.
 */
#include "sound/Samples.h"
#include "sound/SoundTable.h"

#include <gtest/gtest.h>

#include <map>

namespace sorabi {
namespace {

std::map<std::string_view, std::vector<SoundEntry>> entriesByRecording()
{
    std::map<std::string_view, std::vector<SoundEntry>> entries;
    for (const auto table : {effectTable(), musicTable()}) {
        for (const SoundEntry& entry : table)
            entries[entry.recording()].push_back(entry);
    }
    return entries;
}

/// The same for two sounds that differ only in level.
std::string zeroCrossings(std::span<const float> samples)
{
    std::string signs;
    for (const float sample : samples.first(std::min(samples.size(), samplesIn(500))))
        signs += sample < 0 ? '-' : '+';
    return signs;
}

/// The sharpest corner in the left channel's wave, which is what is heard as a click.
double sharpestBend(std::span<const float> samples)
{
    double sharpest = 0;
    // Steps by two to stay in the left channel, so the samples must begin with a left one. A
    // straight rise of 0.1, 0.2, 0.3 gives 0, and a peak of 0.1, 0.2, 0.1 gives 0.2. Fewer than
    // three frames give 0.
    for (std::size_t i = 4; i < samples.size(); i += 2)
        sharpest = std::max(sharpest, std::abs(samples[i] - 2.0 * samples[i - 2] + samples[i - 4]));
    return sharpest;
}

TEST(Recordings, NoneIsMissingSilentClippingLateCutOrACopy)
{
    const auto recordings = entriesByRecording();
    // Has to be raised or lowered with the tables whenever a recording joins or leaves them.
    EXPECT_EQ(recordings.size(), 275U);

    std::map<std::string, std::string_view> seen;
    for (const auto& [recording, entries] : recordings) {
        const Samples decoded = decodeRecording(recording);
        const std::span samples{decoded};
        ASSERT_FALSE(samples.empty()) << recording << " is missing";
        // For a copy, emplace() leaves the map as it is and returns the earlier recording, which
        // the message then names.
        const auto [twin, isNew] = seen.emplace(zeroCrossings(samples), recording);
        EXPECT_TRUE(isNew) << recording << " equals " << twin->second;

        const double peak = peakOf(samples);
        for (const SoundEntry& entry : entries) {
            SCOPED_TRACE(entry.name);
            EXPECT_GT(peak * entry.factor, 0.04) << "all but silent";
            // A factor below one does not excuse a recording that clips by itself. With a factor
            // of 2.5 the peak must stay below 0.396.
            EXPECT_LT(peak * std::max(entry.factor, 1.0), 0.99) << "clips";
            const auto upTo = [&](double ms) {
                return samples.first(std::min(samples.size(), samplesIn(ms)));
            };
            // The encoder smears an attack a little way back.
            EXPECT_LT(peakOf(upTo(std::max(entry.offsetMs - 5, 0.0))), peak * 0.03) << "the offset cuts it";
            // With an offset of 40 ms, the first 35 must stay below 3% of the peak, and 1% must be
            // passed within 140.
            EXPECT_GT(peakOf(upTo(entry.offsetMs + 100)), peak * 0.01) << "starts late";
        }
    }
}

TEST(Recordings, LoopsJoinWithoutAClick)
{
    for (const auto& [recording, entries] : entriesByRecording()) {
        // The entry with the most passes stands for the recording, as its offset decides where a
        // loop joins.
        const SoundEntry& entry = *std::ranges::max_element(entries, {}, &SoundEntry::passes);
        if (entry.passes == 1)
            continue;
        const Samples decoded = decodeRecording(recording);
        ASSERT_FALSE(decoded.empty()) << recording;
        const auto pass = std::span{decoded}.subspan(samplesIn(entry.offsetMs));

        // Two frames from the end and two from the start: each bend spans three frames, so both
        // bends in this piece cross the join.
        Samples seam(pass.end() - 4, pass.end());
        seam.insert(seam.end(), pass.begin(), pass.begin() + 4);
        const std::size_t near = samplesIn(50);
        const double usual = std::max(sharpestBend(pass.first(near)), sharpestBend(pass.last(near)));
        // The join may be half as sharp again as the wave around it: 0.04 allows 0.06. The floor
        // of 0.02 keeps quiet surroundings from making the limit too strict.
        EXPECT_LT(sharpestBend(seam), std::max(1.5 * usual, 0.02)) << recording;
    }
}

TEST(Recordings, LongLoopsLastAsLongAsTheirScenesNeed)
{
    const auto seconds = [](const char* recording) {
        // value() throws for a recording that cannot be opened, which fails the test.
        return OggFile::open(SORABI_SOUND_DIR, recording).value().lengthMs() / 1000;
    };
    EXPECT_GE(seconds("BGM_MAIN"), 45);
    // Their stages renew them after 700 and 600 seconds, which fifteen passes have to cover.
    EXPECT_GE(15 * seconds("SE_SEMI_LOOP"), 700);
    EXPECT_GE(15 * seconds("SE_RAIN"), 600);
}

} // namespace
} // namespace sorabi
