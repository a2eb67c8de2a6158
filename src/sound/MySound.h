#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "sound/VolumeCurves.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sorabi {

/// One named sound: a recording, how it was registered, and its playback with any fade or envelope.
/// It has at most one channel, so starting it while it sounds restarts it.
class MySound {
public:
    struct Settings {
        std::string name;
        std::string recording;
        double startTime = 0; ///< Where every pass begins, in ms.
        int loops = 1;        ///< Passes of one play; less than 1 counts as 1.
        double volume = 1;
    };

    MySound(Audio& audio, const Clock& clock, Settings settings);
    MySound(const MySound&) = delete; // its channel calls back into it
    MySound& operator=(const MySound&) = delete;

    /// Starts afresh, ending any fade and pause, and fades in over `msec`. False if the platform refuses.
    bool _play(int msec = 0);
    /// Stops and unloads.
    void _stop();
    /// Fades out and stops. `callback` is called at the next stop, whatever causes it.
    void _stop_fade(int msec, std::function<void()> callback);
    /// Pauses. Position and fade are kept; the count of passes is not.
    void _chudan();
    void _rePlay();
    /// The per-frame step of a fade or an envelope.
    void sound_loop();

    void _start_vol(double vol);
    void _end_vol(double vol);
    void _insert_vol(int millisecond, double vol);
    /// Drops the envelope and the playing state.
    void _reset_vol();
    /// Unloads a loaded sound together with its envelope.
    void soundDelete();

    /// A muted sound is silent, but its fades and envelopes go on.
    void mute(bool mute);
    /// A sound whose volume is off is silent, and its fades and envelopes hold.
    void volumeDisable();
    void volumeEnable();
    void changeDefaultVol(double vol);
    /// Takes the volume of the sound's category.
    void changeMasterVol(double vol);

    const std::string& soundName() const { return settings_.name; }
    /// Whole volume steps from the start offset to the end; 0 until the sound has been loaded.
    int soundLen() const { return soundLen_; }
    const SoundChannel* soundChannel() const { return channel_.get(); }
    double defVol() const { return settings_.volume; }
    double currentVol() const { return currentVol_; }
    double getCurrentVolumeArr() const { return envelope_.volumeAt(currentPos_); }
    /// The uptime at the latest start, pass or resume.
    Milliseconds lastPlayTime() const { return lastPlayTime_; }
    bool isLoaded() const { return sound_ != nullptr; }
    bool isPlay() const { return channel_ != nullptr; }
    bool isChudan() const { return pausedAtMs_.has_value(); }
    bool isFade() const { return fade_.has_value(); }
    /// An envelope is set.
    bool isName() const { return envelope_.isSet(); }
    /// The envelope has to be stepped.
    bool isLoop() const { return !envelope_.isFlat(); }
    bool isVolumeOff() const { return volumeOff_; }
    bool isMuted() const { return muted_; }

private:
    void soundNew();
    bool openChannel(std::optional<double> resumeAtMs);
    void onPlaybackComplete();
    void stepFade();
    double startVolume() const;
    double outputVolume() const { return muted_ ? 0 : volume_; }
    void setVolume(double volume);

    Audio& audio_;
    const Clock& clock_;
    Settings settings_;

    std::unique_ptr<Sound> sound_;
    std::unique_ptr<SoundChannel> channel_;
    int soundLen_ = 0;
    int passesDone_ = 0;
    Milliseconds lastPlayTime_{0};
    std::optional<double> pausedAtMs_;

    double masterVol_ = 1;
    double currentVol_;
    double volume_ = 0; ///< What the channel plays at unless muted.
    bool muted_ = false;
    bool volumeOff_ = false;

    int currentPos_ = 0; ///< The volume step last acted on.
    VolumeEnvelope envelope_;
    std::optional<Fade> fade_;
    std::function<void()> fadeCompletionCallback_;
};

} // namespace sorabi
