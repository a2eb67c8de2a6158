/*
 * Plays recordings through OpenAL, each channel decoding its file into a short queue of buffers on
 * a source of its own. A loaded sound keeps just the name and length; each play opens the file
 * anew and builds a channel, which enters itself in PolledAudio's map. From then on the update of
 * PolledAudio calls feed, the only place where the queue is refilled, so update has to run more
 * often than the queue lasts. Channels call OpenAL and their owner even while being destroyed, so
 * they must go before the output does.
 */
#include "host/OpenAlAudio.h"

#include "host/OggFile.h"
#include "host/SilentAudio.h"

#include "base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <array>
#include <deque>
#include <limits>

namespace sorabi {
namespace {

/// A second and a half lies ready, which rides out the longest frame and takes about 2 ms to decode.
constexpr std::size_t framesPerBuffer = 8192;
constexpr std::size_t buffersAhead = 8;
/// OpenAL caps a source's gain at 1 unless told otherwise.
constexpr float highestGain = 4;

/// Decodes ahead into a queue of buffers. The passes follow each other in that queue, so they join exactly.
class StreamChannel final : public PolledAudio::Channel {
public:
    /// Takes over `source`.
    StreamChannel(PolledAudio& owner, Playback request, OggFile file, ALuint source)
        : Channel(owner, std::move(request), file.lengthMs()), file_(std::move(file)), source_(source),
          passesToDecode_(playback().passes)
    {
        // Sends left and right straight to their speakers, without the virtual placement that
        // OpenAL may apply to stereo.
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(source_, AL_MAX_GAIN, highestGain);
        setVolume(volume());
        // A start outside the recording uses up the first pass, and decoding goes on at the repeat
        // point if passes are left.
        if (!file_.seek(playback().startMs))
            beginNextPass();
        feed();
    }

    ~StreamChannel() override
    {
        // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
        // one.
        alDeleteSources(1, &source_);
        for (const Buffer& buffer : queue_)
            alDeleteBuffers(1, &buffer.id);
    }

    void setVolume(double volume) override
    {
        // The base keeps the volume as given, while OpenAL gets 0 for anything not above zero, as
        // it rejects a negative gain.
        Channel::setVolume(volume);
        alSourcef(source_, AL_GAIN, volume > 0 ? static_cast<float>(volume) : 0.0F);
    }

private:
    struct Buffer {
        ALuint id;
        std::int64_t frames;
    };

    // The offset counts from the front of the source's queue, so the frames already taken off are
    // added: two retired buffers of 8192 frames and an offset of 1000 make 17384 frames.
    double playedMs() const override
    {
        // Read before the state: a source that stops in between reports offset 0, which would
        // otherwise pass for a jump backwards.
        const ALint offset = sourceValue(AL_SAMPLE_OFFSET);
        if (isPlaying())
            return file_.toMs(framesRetired_ + offset);
        // A stopped source has played all it was given. If passes remain, the queue ran dry and
        // the position waits at the last decoded frame. If none remain, infinity makes progress()
        // count every pass as over, even where rounding the start to a whole frame leaves the sum
        // just short of the end.
        const bool hasEnded = passesToDecode_ <= 0;
        return hasEnded ? std::numeric_limits<double>::infinity() : file_.toMs(framesDecoded_);
    }

    void feed() override
    {
        const bool wasPlaying = isPlaying();
        for (ALint played = sourceValue(AL_BUFFERS_PROCESSED); played > 0; --played)
            retireBuffer();
        while (queue_.size() < buffersAhead && passesToDecode_ > 0)
            queueBuffer();
        // Starting a source that already plays would send it back to the front of its queue, hence
        // the check.
        if (!wasPlaying && !queue_.empty()) // at the start, or after the queue ran dry
            alSourcePlay(source_);
    }

    void silence() override { alSourceStop(source_); }

    void queueBuffer()
    {
        std::array<std::int16_t, framesPerBuffer * OggFile::channels> samples;
        const std::size_t count = decode(samples);
        // Happens when the last pass ended exactly with the previous buffer. With 16384 frames,
        // two full buffers leave the pass open; the third decode reads nothing, closes it and ends
        // the loop in feed.
        if (count == 0)
            return;
        Buffer buffer{.id = 0, .frames = static_cast<std::int64_t>(count / OggFile::channels)};
        alGenBuffers(1, &buffer.id);
        // OpenAL copies the samples, so the array on the stack may go afterwards.
        alBufferData(buffer.id, AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(samples[0])), file_.sampleRate());
        alSourceQueueBuffers(source_, 1, &buffer.id);
        queue_.push_back(buffer);
        framesDecoded_ += buffer.frames;
    }

    // Call it only for a buffer that OpenAL reports as processed; others cannot be unqueued. The
    // front of queue_ is the right one, as both queues keep the same order.
    void retireBuffer()
    {
        Buffer buffer = queue_.front();
        queue_.pop_front();
        alSourceUnqueueBuffers(source_, 1, &buffer.id);
        alDeleteBuffers(1, &buffer.id);
        framesRetired_ += buffer.frames;
    }

    // Fills the buffer across the seam between passes. With 3000 frames left in a pass, the other
    // 5192 of 8192 come from the repeat point, so no gap is heard. A short read is what marks the
    // end of a pass.
    std::size_t decode(std::span<std::int16_t> samples)
    {
        std::size_t count = 0;
        while (count < samples.size() && passesToDecode_ > 0) {
            count += file_.read(samples.subspan(count));
            if (count < samples.size())
                beginNextPass();
        }
        return count;
    }

    // The last pass ends without a seek. A repeat point outside the recording cancels the
    // remaining passes, so decode cannot loop over nothing.
    void beginNextPass()
    {
        if (--passesToDecode_ > 0 && !file_.seek(playback().repeatFromMs))
            passesToDecode_ = 0;
    }

    bool isPlaying() const { return sourceValue(AL_SOURCE_STATE) == AL_PLAYING; }

    ALint sourceValue(ALenum parameter) const
    {
        ALint value = 0;
        alGetSourcei(source_, parameter, &value);
        return value;
    }

    OggFile file_;
    const ALuint source_;
    int passesToDecode_;
    std::deque<Buffer> queue_;
    // Both counters run on over all passes and never go back at a repeat.
    std::int64_t framesDecoded_ = 0;
    std::int64_t framesRetired_ = 0;
};

class StreamedSound final : public Sound {
public:
    StreamedSound(PolledAudio& owner, std::filesystem::path soundDir, std::string recording)
        : owner_(owner), soundDir_(std::move(soundDir)), recording_(std::move(recording))
    {
        // A recording that cannot be opened keeps length 0, and play then returns null for it.
        if (const auto file = OggFile::open(soundDir_, recording_))
            lengthMs_ = file->lengthMs();
    }

    double lengthMs() const override { return lengthMs_; }

    std::unique_ptr<SoundChannel> play(Playback playback) override
    {
        auto file = OggFile::open(soundDir_, recording_);
        if (!file)
            return nullptr;
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0)
            return nullptr;
        return std::make_unique<StreamChannel>(owner_, std::move(playback), std::move(*file), source);
    }

private:
    PolledAudio& owner_;
    const std::filesystem::path soundDir_;
    const std::string recording_;
    double lengthMs_ = 0;
};

} // namespace

/// An open device with its context, which is current for as long as this lives.
class OpenAlAudio::Output {
public:
    /// Takes over `device`, which may be null.
    Output(ALCdevice* device, const ALCint* attributes)
        : device_(device, &alcCloseDevice),
          context_(device ? alcCreateContext(device, attributes) : nullptr, &alcDestroyContext)
    {
        alcMakeContextCurrent(context_.get());
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    // A context must not be current when it is destroyed, so it is released here, before the
    // members go.
    ~Output() { alcMakeContextCurrent(nullptr); }

    bool isOpen() const { return context_ != nullptr; }
    ALCdevice* device() const { return device_.get(); }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_;
    // Declared after the device, so it is destroyed first: a device cannot close while it has a
    // context.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_;
};

std::unique_ptr<OpenAlAudio> OpenAlAudio::openDevice(std::filesystem::path soundDir)
{
    auto output = std::make_unique<Output>(alcOpenDevice(nullptr), nullptr);
    if (!output->isOpen())
        return nullptr;
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(output), std::move(soundDir)));
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::openLoopback(std::filesystem::path soundDir)
{
    // clang-format off
    constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, loopbackRate,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                 0};
    // clang-format on
    auto output = std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    // Also catches a device that cannot render the format above, since creating the context then
    // fails.
    if (!output->isOpen())
        return nullptr;
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(output), std::move(soundDir)));
}

OpenAlAudio::OpenAlAudio(std::unique_ptr<Output> output, std::filesystem::path soundDir)
    : output_(std::move(output)), soundDir_(std::move(soundDir))
{
}

OpenAlAudio::~OpenAlAudio() = default;

std::unique_ptr<Sound> OpenAlAudio::load(const std::string& recording)
{
    return std::make_unique<StreamedSound>(*this, soundDir_, recording);
}

// For a loopback device only; 441 frames are 10 ms and give 882 floats. The queues are not
// refilled meanwhile, so long stretches need update() between calls.
std::vector<float> OpenAlAudio::capture(int frames)
{
    std::vector<float> samples(static_cast<std::size_t>(frames) * OggFile::channels);
    alcRenderSamplesSOFT(output_->device(), samples.data(), frames);
    return samples;
}

namespace {

void sayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...)
{
}

} // namespace

std::unique_ptr<Audio> openAudio(const std::filesystem::path& soundDir, const Clock& clock, bool quietly)
{
    if (quietly) {
        // A machine without a sound card is no fault of the player's: the libraries' complaints on the way to
        // finding that out are left unsaid.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // The handler holds for the whole process. Both settings precede the opening of the
        // device, which is when the libraries would speak up; a log level already in the
        // environment stays.
        snd_lib_error_set_handler(sayNothing);
    }
    if (auto audio = OpenAlAudio::openDevice(soundDir))
        return audio;
    Log::logInfo("OpenAlAudio", "音声デバイスがないため、音を出さずに遊びます。");
    return std::make_unique<SilentAudio>(soundDir, clock);
}

} // namespace sorabi
