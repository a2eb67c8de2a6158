/*
 * Turns ABC text into samples and passes samples through sox, by exchanging files with outside
 * programs. Scores and phrases go through synthesize, effects and the final encoding through sox,
 * and both rely on run to start a program, wait for it and throw if it complains. The files in the
 * scratch folder have fixed names and are overwritten by the next call, so calls on one Workshop
 * must not overlap, although they are const.
 */
#include "render_sound/Workshop.h"

#include "render_sound/Instruments.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sorabi::render {
namespace fs = std::filesystem;
namespace {

// Raw files have no header: the size alone gives the number of samples, and the caller must know
// the channels.
Track readSamples(const fs::path& file, std::size_t channels)
{
    Track track{channels, std::vector<float>(fs::file_size(file) / sizeof(float))};
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(track.samples.data()),
              static_cast<std::streamsize>(track.samples.size() * sizeof(float)));
    return track;
}

void writeSamples(const Track& track, const fs::path& file)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(track.samples.data()),
              static_cast<std::streamsize>(track.samples.size() * sizeof(float)));
    // Flushing before the check brings out errors, such as a full disk, that would go unnoticed
    // when the destructor closes the file.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

// Takes a copy to put into lower case. Substrings count, so "Warning" and "errors" both match.
bool isComplaint(std::string messages)
{
    std::ranges::transform(messages, messages.begin(), [](unsigned char c) { return std::tolower(c); });
    return messages.find("error") != std::string::npos || messages.find("warn") != std::string::npos;
}

} // namespace

Workshop::Workshop(fs::path soundfontDir) : soundfontDir_(std::move(soundfontDir))
{
    // mkdtemp overwrites the X's in place with a unique ending, so it needs a writable string.
    std::string folder = fs::temp_directory_path() / "render_sound.XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a scratch folder");
    scratch_ = folder;
}

// A failed removal is ignored, because a destructor must not throw. Copying is deleted in the
// class, since the copy's destructor would remove the folder under the other's feet.
Workshop::~Workshop()
{
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

Track Workshop::playScore(const std::string& abc) const
{
    return synthesize(abc, true);
}

Track Workshop::playPhrase(const std::string& instrument, double tempo, const std::string& notes) const
{
    // The closing z16 rests for sixteen eighths, 4 s at tempo 120, to let the last note ring out;
    // trim later cuts what is silent. The directives keep an accidental to its own note and stop
    // the beat from changing the loudness.
    const Track stereo = synthesize(fmt::format("X:1\nT:Phrase\nM:none\nL:1/8\nQ:1/4={}\nK:C\n{}\n"
                                                "%%propagate-accidentals not\n%%MIDI nobeataccents\n{} z16\n",
                                                tempo, midiSetupFor(instrument), notes),
                                    false);
    Track mono;
    for (std::size_t i = 0; i + 1 < stereo.samples.size(); i += 2)
        mono.samples.push_back(stereo.samples[i] + stereo.samples[i + 1]);
    // This has to be an absolute level, about 0.0003, because the floor in trim follows the peak
    // and would let a nearly silent phrase through.
    if (mono.peak() < fromDecibels(-70))
        throw std::runtime_error(fmt::format("{} is silent on these notes", instrument));
    mono.trim();
    return mono;
}

Track Workshop::synthesize(const std::string& abc, bool withRoom) const
{
    const fs::path tune = scratch_ / "tune.abc";
    const fs::path midi = scratch_ / "tune.mid";
    const fs::path played = scratch_ / "tune.f32";
    // The temporary stream closes at the end of this statement, so abc2midi finds the complete
    // text.
    std::ofstream(tune) << abc;
    run({"abc2midi", tune, "-o", midi});
    // The raw output does not record its format, so the rate, the float samples and the two
    // channels read below must agree with these options.
    run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--chorus=0",
         fmt::format("--reverb={:d}", withRoom), "--gain=0.5", fmt::format("--sample-rate={}", sampleRate),
         "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "--audio-file-type=raw",
         "--audio-file-format=float", "--fast-render=" + played.string(), soundfontDir_ / "FluidR3_GM.sf2",
         soundfontDir_ / "FluidR3_GS.sf2", midi});
    return readSamples(played, 2);
}

// The track is brought to a peak of 0.1, which leaves effects 20 dB to boost before they clip, and
// sox's clipping warning would count as a failure. The old level is not restored, so callers set
// it afterwards. The track must not be silent, as its peak is a divisor. The added silence gives
// echoes time to die away.
Track Workshop::applySox(const Track& track, const std::vector<std::string>& effects) const
{
    constexpr double headroom = 0.1;
    constexpr double tailSeconds = 3;
    Track input = track;
    input.amplify(headroom / track.peak());
    input.samples.resize(input.samples.size() + toFrames(tailSeconds) * input.channels);

    const fs::path output = scratch_ / "processed.f32";
    std::vector<std::string> arguments = {output};
    arguments.insert(arguments.end(), effects.begin(), effects.end());
    sox(input, arguments);
    // Effects must therefore keep the number of channels.
    return readSamples(output, track.channels);
}

void Workshop::writeOgg(const Track& track, const fs::path& file) const
{
    sox(track, {"--compression", "5", "--comment", "", file});
}

void Workshop::sox(const Track& input, const std::vector<std::string>& outputAndEffects) const
{
    const fs::path file = scratch_ / "input.f32";
    writeSamples(input, file);
    // Rate and channels come before the input file because sox applies format options to the file
    // that follows. With -R its random numbers, as used for dither, repeat from run to run.
    std::vector<std::string> command = {
        "sox", "-R", "--rate", std::to_string(sampleRate), "--channels", std::to_string(input.channels),
        file};
    command.insert(command.end(), outputAndEffects.begin(), outputAndEffects.end());
    run(std::move(command));
}

// The arguments reach the program without a shell, so paths and notes need no quoting. The command
// is taken by value because argv points into its strings and needs them writable.
void Workshop::run(std::vector<std::string> command) const
{
    const fs::path log = scratch_ / "messages.txt";
    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Standard error joins the file only after standard output has been opened on it, so the log
    // holds both.
    posix_spawn_file_actions_adddup2(&redirect, STDOUT_FILENO, STDERR_FILENO);

    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &redirect, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirect);
    int status = 0;
    // If the start failed there is no child, and waitpid is not reached.
    if (failure != 0 || waitpid(child, &status, 0) != child)
        throw std::runtime_error("cannot run " + command[0]);

    std::ifstream logFile(log);
    const std::string messages(std::istreambuf_iterator<char>(logFile), {});
    // Status is nonzero for a failing exit code and for a signal alike; the log catches programs
    // that complain but exit with 0.
    if (status != 0 || isComplaint(messages))
        throw std::runtime_error(fmt::format("{} says:\n{}", command[0], messages));
}

} // namespace sorabi::render
