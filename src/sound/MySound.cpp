/*
 * Plays one recording and steers its volume while it sounds. _play() and _rePlay() both go through
 * openChannel(), which loads the recording if needed and starts a channel at the volume
 * startVolume() picks. After that sound_loop() has to be called regularly, as it moves a fade or
 * an envelope on by comparing the channel's position with currentPos_. Every stop ends in _stop(),
 * which unloads the recording but leaves the envelope, so the next play uses it again.
 */
#include "sound/MySound.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sorabi {
namespace {

/// The current volume is cut to thousandths.
constexpr double volSignificantDigit = 1000;

} // namespace

// currentVol_ reads settings_, not the parameter, which has been moved from by then; settings_
// must stay declared before it.
MySound::MySound(Audio& audio, const Clock& clock, Settings settings)
    : audio_(audio), clock_(clock), settings_(std::move(settings)), currentVol_(settings_.volume)
{
    settings_.loops = std::max(settings_.loops, 1);
}

void MySound::soundNew()
{
    if (sound_)
        return;
    sound_ = audio_.load(settings_.recording);
    // Part steps are dropped: a recording of 10 steps that starts at 2.5 has a length of 7. A
    // start beyond the end gives 0.
    soundLen_ = std::max(0, static_cast<int>((sound_->lengthMs() - settings_.startTime) / volumeStepMs));
}

bool MySound::_play(int msec)
{
    pausedAtMs_.reset();
    fade_.reset();
    fadeCompletionCallback_ = nullptr;
    currentPos_ = 0;
    // The time must cover at least one step. An envelope or a switched-off volume rules out the
    // fade-in.
    if (msec >= volumeStepMs && !volumeOff_ && !isName())
        fade_ =
            Fade{.direction = Fade::Direction::in, .fullVolume = currentVol_, .steps = msec / volumeStepMs};
    return openChannel(std::nullopt);
}

bool MySound::openChannel(std::optional<double> resumeAtMs)
{
    soundNew();
    // The old channel goes before the new one is opened, and volume_ is set before outputVolume()
    // reads it.
    channel_.reset();
    volume_ = startVolume();
    channel_ = sound_->play({.name = settings_.name,
                             .isResume = resumeAtMs.has_value(),
                             .startMs = resumeAtMs.value_or(settings_.startTime),
                             .repeatFromMs = settings_.startTime,
                             .passes = settings_.loops - passesDone_,
                             .volume = outputVolume(),
                             .onPassEnd = [this] { onPlaybackComplete(); }});
    if (channel_)
        lastPlayTime_ = clock_.uptimeMs();
    return isPlay();
}

// Order of precedence: off, then fade, then envelope, then the plain volume. The envelope is
// scaled by the category volume here, whereas currentVol_ already contains it.
double MySound::startVolume() const
{
    if (volumeOff_)
        return 0;
    if (fade_)
        return fade_->volume();
    return isName() ? getCurrentVolumeArr() * masterVol_ : currentVol_;
}

void MySound::onPlaybackComplete()
{
    // With 2 loops, the first end counts 1 and play goes on; the second counts 2 and drops the
    // channel. The recording stays loaded.
    if (++passesDone_ >= settings_.loops) {
        channel_.reset();
        passesDone_ = 0;
        return;
    }
    // The platform is already into the next pass.
    lastPlayTime_ = clock_.uptimeMs();
    currentPos_ = 0;
    setVolume(startVolume());
}

void MySound::_stop()
{
    channel_.reset();
    sound_.reset();
    pausedAtMs_.reset();
    fade_.reset();
    passesDone_ = 0;
    // Taken out before it is called, so it runs once, and called last, so it finds the sound fully
    // stopped.
    if (const auto callback = std::exchange(fadeCompletionCallback_, nullptr))
        callback();
}

void MySound::_stop_fade(int msec, std::function<void()> callback)
{
    fadeCompletionCallback_ = std::move(callback);
    // Starts from the channel's present volume, so that there is no jump. With no channel or no
    // time to fade, the stop and the callback happen at once.
    if (channel_ && msec > 0)
        fade_ = Fade{.direction = Fade::Direction::out,
                     .fullVolume = channel_->volume(),
                     .steps = msec / volumeStepMs};
    else
        _stop();
}

void MySound::_chudan()
{
    if (!isPlay())
        return;
    // Position and fade are read before _stop(), which destroys both, and written back after it,
    // as it also clears pausedAtMs_.
    const double positionMs = std::trunc(channel_->positionMs());
    const auto fade = fade_;
    _stop();
    pausedAtMs_ = positionMs;
    fade_ = fade;
}

void MySound::_rePlay()
{
    if (isChudan())
        openChannel(std::exchange(pausedAtMs_, std::nullopt));
}

void MySound::sound_loop()
{
    if (!isPlay() || volumeOff_)
        return;
    // Rounded up, so a position of 2.3 steps counts as step 3. Several frames within one step do
    // nothing more, which ties the fade's speed to the sound and not to the frame rate.
    const int step = static_cast<int>(std::ceil(channel_->positionMs() / volumeStepMs));
    if (step == currentPos_)
        return;
    currentPos_ = step;
    if (fade_)
        stepFade();
    else
        setVolume(startVolume());
}

void MySound::stepFade()
{
    ++fade_->stepsDone;
    setVolume(fade_->volume());
    if (!fade_->isDone())
        return;
    if (fade_->direction == Fade::Direction::out)
        _stop();
    else
        fade_.reset();
}

void MySound::_start_vol(double vol)
{
    soundNew();
    envelope_.setPoint(0, vol);
}

void MySound::_end_vol(double vol)
{
    // Loading comes first because soundLen_ is 0 until then, and the end point would land on the
    // start.
    soundNew();
    envelope_.setPoint(soundLen_, vol);
}

void MySound::_insert_vol(int millisecond, double vol)
{
    soundNew();
    // Kept at step 1 or later, so that it does not replace the start point, and no further than
    // the end.
    envelope_.setPoint(std::min(std::max(millisecond / volumeStepMs, 1), soundLen_), vol);
}

void MySound::_reset_vol()
{
    envelope_.clear();
    channel_.reset();
    sound_.reset();
    pausedAtMs_.reset();
}

void MySound::soundDelete()
{
    if (!isLoaded())
        return;
    _stop();
    soundLen_ = 0;
    envelope_.clear();
}

void MySound::mute(bool mute)
{
    muted_ = mute;
    // volume_ itself is untouched, so unmuting brings back the level that fades and envelopes have
    // reached meanwhile.
    setVolume(volume_);
}

void MySound::volumeDisable()
{
    volumeOff_ = true;
    setVolume(0);
}

void MySound::volumeEnable()
{
    volumeOff_ = false;
    setVolume(isName() ? getCurrentVolumeArr() : currentVol_);
}

void MySound::changeDefaultVol(double vol)
{
    settings_.volume = vol;
    changeMasterVol(masterVol_);
}

void MySound::changeMasterVol(double vol)
{
    masterVol_ = vol;
    // Computed from the default volume each time, so repeated changes do not add up their cuts.
    // 0.75 at a category volume of 0.333 is 0.24975 and becomes 0.249.
    currentVol_ = std::trunc(settings_.volume * vol * volSignificantDigit) / volSignificantDigit;
    if (fade_)
        fade_->fullVolume = currentVol_;
    if (fade_ || !isName()) // an envelope takes the new volume at its next step
        setVolume(startVolume());
}

void MySound::setVolume(double volume)
{
    volume_ = volume;
    if (channel_)
        channel_->setVolume(outputVolume());
}

} // namespace sorabi
