/*
 * Derives positions and pass ends from the time each channel has played. Channels enter running_
 * when built and leave it when destroyed or stopped, so its plain pointers stay valid.
 */
#include "host/PolledAudio.h"

#include <cmath>

namespace sorabi {

PolledAudio::Channel::Channel(PolledAudio& owner, Playback playback, double lengthMs)
    : owner_(owner), id_(owner.nextId_++), playback_(std::move(playback)), lengthMs_(lengthMs)
{
    owner_.running_.emplace(id_, this);
}

PolledAudio::Channel::~Channel()
{
    owner_.running_.erase(id_);
}

double PolledAudio::Channel::positionMs() const
{
    return stoppedAtMs_ ? *stoppedAtMs_ : progress().positionMs;
}

// With 10 s of sound repeating from 4 s over 3 passes, 17 s played lie 7 s beyond the first pass;
// one repeat takes 6 s, so 2 passes have ended and the position is 5 s.
PolledAudio::Channel::Progress PolledAudio::Channel::progress() const
{
    const double reached = playback_.startMs + playedMs();
    if (reached < lengthMs_)
        return {0, reached};

    const double beyondFirst = reached - lengthMs_;
    const double passMs = lengthMs_ - playback_.repeatFromMs;
    if (passMs <= 0 || beyondFirst >= passMs * (playback_.passes - 1))
        return {playback_.passes, lengthMs_};
    return {1 + static_cast<int>(beyondFirst / passMs),
            playback_.repeatFromMs + std::fmod(beyondFirst, passMs)};
}

void PolledAudio::update()
{
    // A report may destroy or start any channel, so the walk goes by id and holds no iterator over it.
    const std::uint64_t firstNewId = nextId_;
    for (auto next = running_.begin(); next != running_.end() && next->first < firstNewId;) {
        const std::uint64_t id = next->first;
        next->second->feed();
        reportPasses(id);
        next = running_.upper_bound(id);
    }
}

void PolledAudio::reportPasses(std::uint64_t id)
{
    Channel& channel = *running_.at(id);
    const int passesEnded = channel.progress().passesEnded;
    // The map is asked first, because a report may have destroyed the channel; ids are not reused,
    // so no newcomer is mistaken for it.
    while (running_.contains(id) && channel.passesReported_ < passesEnded) {
        ++channel.passesReported_;
        if (const auto report = channel.playback_.onPassEnd) // a copy, which outlives the channel
            report();
    }
}

void PolledAudio::stopAll()
{
    for (const auto& [id, channel] : running_) {
        // Taken before silence(), after which the output can no longer tell the position.
        channel->stoppedAtMs_ = channel->positionMs();
        channel->silence();
    }
    running_.clear();
}

} // namespace sorabi
