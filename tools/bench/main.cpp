/*
 * Chooses walkthroughs by a filter on their paths, has them measured and prints the results.
 * Saving alone or memory alone are measured on paths of their own that return early; otherwise the
 * launch and the frames at both sizes are reported, with the idle load, heap growth, saving and
 * speed in between unless only frames are wanted. Drawing times are also given as multiples of a
 * plain copy of the screen, which makes the two sizes comparable. Errors travel as exceptions to
 * the end of main, which prints them and returns 1.
 */
#include "bench/Measures.h"
#include "bench/SlowDisk.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <map>

using namespace sorabi::bench;

namespace {

// The --size option is compared with these sizes written as text, so its list of choices has to
// change along with them.
constexpr Screen desktop{640, 1120};
constexpr Screen dense{1170, 2048};
constexpr int sceneChanges = 200;
constexpr int saveCommits = 200;

/// Those that ask for flags of their own are about other devices, and are left out.
Scripts findScripts(const std::string& filter)
{
    Scripts scripts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SORABI_WALKTHROUGH_DIR)) {
        // The filter is sought in the whole path, so a folder's name picks all that is in it. An
        // empty filter matches everything.
        if (entry.path().extension() != ".txt" || entry.path().string().find(filter) == std::string::npos)
            continue;
        std::string text;
        // Reading up to a null character takes in the whole text at once, newlines included.
        std::getline(std::ifstream(entry.path()), text, '\0');
        if (text.find("# flags:") == std::string::npos)
            scripts.push_back(entry.path());
    }
    if (scripts.empty())
        throw std::runtime_error("no walkthrough matches");
    // A directory is walked in no particular order; sorting makes runs comparable.
    std::ranges::sort(scripts);
    return scripts;
}

void reportSlowScripts(const std::vector<Frame>& frames, double limitMs)
{
    std::map<std::string, std::pair<int, Frame>> slow;
    // Relies on the frames coming quickest first: each later one replaces the frame kept for its
    // script, so the last to stay is the worst. Frames of 20, 25 and 31 ms over a limit of 18
    // leave a count of 3 and the one of 31 ms.
    for (const Frame& frame : frames)
        if (frame.ms > limitMs)
            slow[frame.script] = {slow[frame.script].first + 1, frame};
    for (const auto& [script, entry] : slow)
        fmt::print("    {:<40} {:4} frames, worst {:6.1f} ms at tick {}\n", script, entry.first,
                   entry.second.ms, entry.second.tick);
}

void reportFrames(const Scripts& scripts, Screen screen, double slowMs)
{
    const double copy = plainCopy(screen);
    const auto frames = drawnFrames(scripts, screen);
    fmt::print("{}x{}: {} frames of {} walkthroughs; a plain copy of one takes {:.3f} ms\n", screen.width,
               screen.height, frames.size(), scripts.size(), copy);
    const double title = titleMedian(screen);
    fmt::print("  {:<16} {:7.2f} ms {:7.1f} copies\n", "title's median", title, title / copy);
    for (const auto& [name, share] : {std::pair{"median", 0.5}, {"99th percentile", 0.99}, {"worst", 1.0}}) {
        // The frames are sorted, so a share of the last index is a percentile: of 1001 frames the
        // median is at 500 and the worst at 1000. There must be at least one frame, as the size
        // less one would wrap around.
        const double ms = frames.at(std::size_t(share * double(frames.size() - 1))).ms;
        fmt::print("  {:<16} {:7.2f} ms {:7.1f} copies\n", name, ms, ms / copy);
    }
    std::vector<Frame> saving;
    // Copying keeps the order, so the last one here is the slowest that saved a sticker.
    std::ranges::copy_if(frames, std::back_inserter(saving), &Frame::savesSticker);
    if (!saving.empty())
        fmt::print("  {} frames saved a sticker, the worst in {:.2f} ms ({} at tick {})\n", saving.size(),
                   saving.back().ms, saving.back().script, saving.back().tick);
    if (slowMs > 0)
        reportSlowScripts(frames, slowMs);
}

void reportSaving(const Scripts& scripts)
{
    // The names are bound by position and must follow the order of the members in SaveCosts.
    const auto [commit, backup, commitOnDisk, backupOnDisk] = saveCosts(saveCommits);
    fmt::print(
        "save: a sticker's commit takes {:.2f} ms of the game's thread, {:.2f} ms at worst, and is on the "
        "disk after {:.2f} ms, {:.2f} ms at worst\n",
        commit.median, commit.worst, commitOnDisk.median, commitOnDisk.worst);
    fmt::print(
        "  the backup takes {:.2f} ms of the game's thread, {:.2f} ms at worst, and is on the disk after "
        "{:.2f} ms, {:.2f} ms at worst\n",
        backup.median, backup.worst, backupOnDisk.median, backupOnDisk.worst);
    const auto ticks = stickerTicks(scripts);
    // A filter may leave only walkthroughs that get no sticker, and then there is no median to
    // take.
    if (!ticks.empty())
        fmt::print("  {} ticks got and saved a sticker: {:.2f} ms, {:.2f} ms at worst, without drawing\n",
                   ticks.size(), ticks[ticks.size() / 2], ticks.back());
}

void reportFootprints(const Scripts& scripts, Screen screen, bool again)
{
    fmt::print("{}x{}: each walkthrough with drawing in a process of its own; MB, and frames in copies\n",
               screen.width, screen.height);
    fmt::print("  {:<34} {:>6} {:>6} {:>6} {:>6} {:>6}{}\n", "", "peak", "heap", "after", "median", "99th",
               again ? "   again: peak   heap  after median   99th" : "");
    const auto line = [](const Footprint& footprint) {
        return fmt::format("{:6.1f} {:6.1f} {:6.1f} {:6.1f} {:6.1f}", footprint.peak, footprint.heapPeak,
                           footprint.heapAfter, footprint.median, footprint.percentile99);
    };
    std::map<std::string, Rounds> heaviest;
    for (const auto& script : scripts) {
        const std::string name = (script.parent_path().filename() / script.stem()).string();
        const Rounds rounds = footprint(script, screen, again);
        fmt::print("  {:<34} {}{}\n", name, line(rounds.first),
                   rounds.again ? "          " + line(*rounds.again) : "");
        // A walkthrough takes a while, and its line should show at once even when the output goes
        // to a pipe.
        std::fflush(stdout);
        Rounds& folder = heaviest[script.parent_path().filename().string()];
        // A new folder starts with a peak of 0, so its first measured walkthrough takes the place.
        // Only the peak of the first play decides, and the figures of the second come along with
        // it.
        if (rounds.first.peak > folder.first.peak)
            folder = rounds;
    }
    // With a single folder the summary would only repeat a line from above.
    if (heaviest.size() > 1) {
        fmt::print("  the heaviest of each folder\n");
        for (const auto& [folder, rounds] : heaviest)
            fmt::print("  {:<34} {}{}\n", folder, line(rounds.first),
                       rounds.again ? "          " + line(*rounds.again) : "");
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::string filter;
    double slowMs = 0;
    bool framesOnly = false;
    bool savingOnly = false;
    int syncMs = 0;
    bool memory = false;
    bool again = false;
    CLI::App app{"Replays the walkthroughs with drawing, and prints how fast and how large the game is."};
    app.add_option("filter", filter, "Only the walkthroughs whose paths contain this");
    app.add_option("--slow", slowMs, "List where frames took more milliseconds than this");
    app.add_flag("--frames-only", framesOnly, "Measure nothing but the frames");
    app.add_flag("--save-only", savingOnly, "Measure nothing but what saving costs");
    app.add_option("--sync-ms", syncMs, "Make every sync of the save this many milliseconds slower");
    app.add_flag("--memory", memory,
                 "Measure each walkthrough's memory and frames in a process of its own, at both sizes");
    app.add_flag("--again", again, "With --memory, play the stages once more in the same game")
        ->needs("--memory");
    std::string size;
    app.add_option("--size", size, "With --memory, only at this size: 640x1120 or 1170x2048")
        ->check(CLI::IsMember({"640x1120", "1170x2048"}))
        ->needs("--memory");
    // Returns from main by itself after --help or a wrong option. It has to come before stderr is
    // redirected, or the message about the wrong option would be lost.
    CLI11_PARSE(app, argc, argv);
    std::ignore = std::freopen("/dev/null", "w", stderr); // the game's log

    try {
        const Scripts scripts = findScripts(filter);
        // Must come before a game opens its save, since only files opened afterwards are slowed.
        // It holds for whichever measures follow.
        if (syncMs > 0)
            slowDownSaveSyncs(std::chrono::milliseconds{syncMs});
        if (savingOnly) {
            reportSaving(scripts);
            return 0;
        }
        if (memory) {
            for (const Screen screen : {desktop, dense})
                if (size.empty() || size == fmt::format("{}x{}", screen.width, screen.height))
                    reportFootprints(scripts, screen, again);
            return 0;
        }
        // First, while fonts and libraries are as cold as at a real launch.
        fmt::print("title on screen after {:.0f} ms\n", timeToTitle(desktop));
        reportFrames(scripts, desktop, slowMs);
        if (!framesOnly) {
            const auto [still, minimised] = idleLoad(desktop);
            fmt::print("load: {:.2f} % of a core on a still screen, {:.3f} % minimised\n", still, minimised);
            // The first figure is taken after a tour of the stages, not at launch, so the
            // difference shows what further changes add.
            const auto [before, after] = growthOverSceneChanges(sceneChanges, desktop);
            fmt::print("heap: {:.1f} MB, and {:.1f} MB after {} more scene changes\n", before, after,
                       sceneChanges);
            reportSaving(scripts);
            // The peak covers the whole process up to here, so it is read before the frames of the
            // dense screen, whose larger images would raise it.
            fmt::print("peak memory: {:.0f} MB\n", peakMemory());
            fmt::print("without drawing: {:.0f} times real time\n", speedWithoutDrawing(scripts));
        }
        reportFrames(scripts, dense, slowMs);
    } catch (const std::exception& error) {
        // Goes to stdout because stderr leads to /dev/null by now.
        std::cout << "bench: " << error.what() << '\n';
        return 1;
    }
}
