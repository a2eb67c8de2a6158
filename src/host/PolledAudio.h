#pragma once

#include "platform/Audio.h"

#include <cstdint>
#include <map>
#include <optional>

namespace sorabi {

/// The base of outputs that only know how long each channel has been playing.
/// From that it works out positions and the ends of passes.
class PolledAudio : public Audio {
public:
    class Channel : public SoundChannel {
    public:
        Channel(PolledAudio& owner, Playback playback, double lengthMs);
        Channel(const Channel&) = delete;
        Channel& operator=(const Channel&) = delete;
        ~Channel() override;

        double positionMs() const override;
        double volume() const override { return playback_.volume; }
        void setVolume(double volume) override { playback_.volume = volume; }

    protected:
        /// Sound heard since the start, over all passes.
        virtual double playedMs() const = 0;
        virtual void feed() {}
        virtual void silence() {}

        const Playback& playback() const { return playback_; }

    private:
        friend PolledAudio;

        struct Progress {
            int passesEnded;
            double positionMs;
        };
        Progress progress() const;

        PolledAudio& owner_;
        const std::uint64_t id_;
        Playback playback_;
        const double lengthMs_;
        int passesReported_ = 0;
        std::optional<double> stoppedAtMs_;
    };

    void update() override;
    void stopAll() override;

private:
    void reportPasses(std::uint64_t id);

    std::map<std::uint64_t, Channel*> running_;
    std::uint64_t nextId_ = 0;
};

} // namespace sorabi
