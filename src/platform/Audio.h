#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sorabi {

/// A request to play a recording. Volume 1 is the recording's own level; more than 1 amplifies.
struct Playback {
    std::string name;        ///< What the game calls this sound; for tools only.
    bool isResume = false;   ///< Carries on after a pause; for tools only.
    double startMs = 0;      ///< Where the first pass begins.
    double repeatFromMs = 0; ///< Where every further pass begins.
    int passes = 1;          ///< The platform joins them, so that a loop has no gap.
    double volume = 1;
    /// Called from Audio::update after each pass, the last included. It may destroy the channel.
    std::function<void()> onPassEnd;
};

/// One playback under way. Destroying it stops it, and a stopped channel reports nothing.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// Counted from the beginning of the recording.
    virtual double positionMs() const = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
};

/// A loaded recording.
class Sound {
public:
    virtual ~Sound() = default;

    virtual double lengthMs() const = 0;
    /// Null when the platform refuses the start.
    virtual std::unique_ptr<SoundChannel> play(Playback playback) = 0;
};

/// The machine's sound output. It outlives its sounds and channels.
class Audio {
public:
    virtual ~Audio() = default;

    /// Never null: a recording that is missing or unreadable has length 0 and refuses to play.
    virtual std::unique_ptr<Sound> load(const std::string& recording) = 0;
    /// Keeps the output fed and reports the passes that have ended. The sound engine calls it every frame.
    virtual void update() = 0;
    /// Stops every channel at once, without a report.
    virtual void stopAll() = 0;
};

} // namespace sorabi
