/*
 * Imitates playback by arithmetic on the clock: loading looks up a recording's length, the sound
 * hands out channels of that length, and a channel's position is the time since it was made.
 * Sounds and channels refer back to the audio object and its clock, so both must outlive them.
 */
#include "host/SilentAudio.h"

#include "host/OggFile.h"
#include "platform/Clock.h"

namespace sorabi {
namespace {

class SilentChannel final : public PolledAudio::Channel {
public:
    SilentChannel(PolledAudio& owner, Playback playback, double lengthMs, const Clock& clock)
        : Channel(owner, std::move(playback), lengthMs), clock_(clock), startedAt_(clock.uptime())
    {
    }

private:
    double playedMs() const override
    {
        return std::chrono::duration<double, std::milli>(clock_.uptime() - startedAt_).count();
    }

    const Clock& clock_;
    const std::chrono::microseconds startedAt_;
};

} // namespace

class SilentAudio::SilentSound final : public Sound {
public:
    SilentSound(SilentAudio& audio, double lengthMs) : audio_(audio), lengthMs_(lengthMs) {}

    double lengthMs() const override { return lengthMs_; }

    std::unique_ptr<SoundChannel> play(Playback playback) override
    {
        // This comes before the length check, so that a recording of length 0 is still reported,
        // and before playback is moved from, while its name is still whole.
        if (audio_.onStart_ && !playback.isResume)
            audio_.onStart_(playback.name);
        if (lengthMs_ <= 0)
            return nullptr;
        return std::make_unique<SilentChannel>(audio_, std::move(playback), lengthMs_, audio_.clock_);
    }

private:
    SilentAudio& audio_;
    const double lengthMs_;
};

SilentAudio::SilentAudio(std::filesystem::path soundDir, const Clock& clock, StartListener onStart)
    : soundDir_(std::move(soundDir)), clock_(clock), onStart_(std::move(onStart))
{
}

std::unique_ptr<Sound> SilentAudio::load(const std::string& recording)
{
    // A recording that cannot be opened keeps its 0.0 here, so it is not looked for again and its
    // sounds give no channel.
    const auto [entry, isNew] = lengthsMs_.try_emplace(recording, 0.0);
    if (isNew) {
        if (const auto file = OggFile::open(soundDir_, recording))
            entry->second = file->lengthMs();
    }
    return std::make_unique<SilentSound>(*this, entry->second);
}

} // namespace sorabi
