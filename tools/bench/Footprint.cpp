#include "bench/DrawnGame.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace sorabi::bench {
namespace {

/// Megabytes resident at most since the start, or since the last `forgetPeak`.
double residentPeak()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_not_of(" \t", 6))) / 1024;
    throw std::runtime_error("the system does not tell the resident peak");
}

void forgetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

bool isStageFolder(const std::filesystem::path& folder)
{
    const std::string name = folder.filename().string();
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name.front()));
}

/// The stage walkthroughs that a second round plays: the script itself, or those that it includes. A tutorial
/// is only for a new game, and a walkthrough that expects a sticker not to have been got, or the popup for a
/// game completed, holds only the first time, so those are left out.
std::vector<std::filesystem::path> secondRound(const std::filesystem::path& script)
{
    const auto lines = [](const std::filesystem::path& file) {
        std::vector<std::string> all;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            all.push_back(line);
        return all;
    };
    const auto playsAgain = [&](const std::filesystem::path& file) {
        return isStageFolder(file.parent_path()) && file.stem() != "tutorial" &&
               std::ranges::none_of(lines(file), [](const std::string& line) {
                   return line.starts_with("expect not sticker") || line.find("CompPop") != std::string::npos;
               });
    };
    if (isStageFolder(script.parent_path()))
        return playsAgain(script) ? std::vector{script} : std::vector<std::filesystem::path>{};
    std::vector<std::filesystem::path> scripts;
    for (const std::string& line : lines(script))
        if (line.starts_with("include "))
            if (const auto file = (script.parent_path() / line.substr(8)).lexically_normal();
                playsAgain(file))
                scripts.push_back(file);
    return scripts;
}

/// Watches a game's memory and frames from now on.
class Meter {
public:
    Meter(DrawnGame& game, double copyMs)
        : game_(game), copyMs_(copyMs), frames_(game), sample_(game.session.ticked.connect([this] {
              // Asking is slow on a heap with many holes, and the heap grows over many frames.
              if (++framesSinceSample_ % framesPerSample == 0)
                  heapPeak_ = std::max(heapPeak_, heapInUse());
          }))
    {
        forgetPeak();
    }

    Footprint read()
    {
        game_.goTo(SceneClass::SelectScene);
        const auto at = [&](double share) { return frames_.times.at(share) / copyMs_; };
        return {residentPeak(), heapPeak_, heapInUse(), at(0.5), at(0.99)};
    }

private:
    DrawnGame& game_;
    double copyMs_;
    FrameTimer frames_;
    static constexpr int framesPerSample = 6;
    int framesSinceSample_ = 0;
    double heapPeak_ = 0;
    Subscription sample_;
};

Rounds measure(const std::filesystem::path& script, Screen screen, bool again)
{
    const double copyMs = plainCopy(screen);
    DrawnGame game(screen);
    Rounds rounds;
    {
        Meter meter(game, copyMs);
        game.player.run(script);
        // A walkthrough that leaves the game alone ends under the screen for a player who has, which holds
        // the way back to the select screen until it is closed.
        game.player.execute("skip adverts");
        rounds.first = meter.read();
    }
    if (again) {
        Meter meter(game, copyMs);
        game.player.execute("skip adverts");
        for (const auto& stage : secondRound(script)) {
            game.player.execute("include " + stage.string());
            game.goTo(SceneClass::SelectScene);
        }
        rounds.again = meter.read();
    }
    return rounds;
}

/// What a child process sends back.
struct Report {
    Rounds rounds;
    char error[1024];
};

} // namespace

Rounds footprint(const std::filesystem::path& script, Screen screen, bool again)
{
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error("cannot open a pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        Report report{};
        try {
            report.rounds = measure(script, screen, again);
        } catch (const std::exception& error) {
            std::strncpy(report.error, error.what(), sizeof report.error - 1);
        }
        const bool sent = write(channel[1], &report, sizeof report) == sizeof report;
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    Report report{};
    const bool received = read(channel[0], &report, sizeof report) == sizeof report;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{}: the measuring process died", script.string()));
    if (report.error[0])
        throw std::runtime_error(report.error);
    return report.rounds;
}

} // namespace sorabi::bench
