/*
 * Plays the game in set ways and returns what it cost in time or memory as plain numbers. Some
 * measures play a DrawnGame at a given screen size, the others a bare playtest::Session without
 * drawing. Where single ticks of a walkthrough are timed, the session's ticking signal restarts a
 * stopwatch and its ticked signal reads it. Time lists are sorted ascending, so that the middle
 * entry is the median and the last the worst. The measures build games of their own and share only
 * the process, whose heap and peak memory carry over from one to the next.
 */
#include "bench/Measures.h"

#include "bench/DrawnGame.h"

#include "app/SceneController.h"
#include "base/BaseSharedObject.h"
#include "platform/PixelMemory.h"
#include "playtest/Session.h"
#include "playtest/Walkthrough.h"
#include "progress/Tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

namespace sorabi::bench {
namespace {

constexpr double frameMs = 1000.0 / Runtime::designFrameRate;
// The tour opens stages 1 to this number in turn.
constexpr int stagesToVisit = 11;

} // namespace

/// As the save has them.
int stickersGot(const BaseSharedObject& store)
{
    int got = 0;
    for (const SaveValue& stage : store.get("stickerKaihoArr").list())
        got += static_cast<int>(std::ranges::count_if(stage.list(), [](const SaveValue& state) {
            return state.toInt() >= Tables::STICKER_STEP_KAIHO;
        }));
    return got;
}

Spread spreadOf(std::vector<double> times)
{
    // Sorts its own copy, so the caller's list keeps its order. The list must not be empty; with
    // an even count the upper of the two middle values is taken, so 200 times give the one at
    // index 100.
    std::ranges::sort(times);
    return {times[times.size() / 2], times.back()};
}

double heapInUse()
{
    // Blocks that malloc maps on their own are missing from uordblks, so hblkhd is added. Spare
    // pixel memory counts too, as it is still held.
    const auto heap = mallinfo2();
    const auto pixels = pixelMemory::usage();
    return double(heap.uordblks + heap.hblkhd + pixels.inUse + pixels.spare) / (1 << 20);
}

double plainCopy(Screen screen)
{
    constexpr int rounds = 200;
    Image from(screen.width, screen.height, 0xffffffff);
    Image to = from;
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const Stopwatch watch;
        std::memcpy(to.pixels().data(), from.pixels().data(), from.pixels().size_bytes());
        asm volatile("" : : "r"(to.pixels().data()) : "memory"); // or the compiler would skip the copy
        times.push_back(watch.ms());
    }
    std::ranges::sort(times);
    return times[rounds / 2];
}

std::vector<Frame> drawnFrames(const Scripts& scripts, Screen screen)
{
    std::vector<Frame> frames;
    for (const auto& script : scripts) {
        DrawnGame game(screen);
        const std::string name = (script.parent_path().filename() / script.stem()).string();
        Stopwatch watch;
        int stickers = 0;
        const auto start = game.session.ticking.connect([&] { watch = {}; });
        const auto end = game.session.ticked.connect([&] {
            // Read before the stickers are counted, so that the counting is not part of the
            // frame's time.
            const double ms = watch.ms();
            const int got = stickersGot(game.session.main().so());
            if (!game.behindCurtain())
                frames.push_back({ms, name, game.session.ticks(), got > std::exchange(stickers, got)});
        });
        game.player.run(script);
    }
    std::ranges::sort(frames, {}, &Frame::ms);
    return frames;
}

double titleMedian(Screen screen)
{
    constexpr int frames = 10 * Runtime::designFrameRate;
    DrawnGame game(screen);
    // Without this the frames behind the curtain would be among those timed.
    game.settle();
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const Stopwatch watch;
        game.session.tick();
        times.push_back(watch.ms());
    }
    std::ranges::sort(times);
    return times[frames / 2];
}

double speedWithoutDrawing(const Scripts& scripts)
{
    const Stopwatch watch;
    long ticks = 0;
    for (const auto& script : scripts) {
        playtest::Session session;
        playtest::Console console(session);
        playtest::Walkthrough(console).run(script);
        ticks += session.ticks();
    }
    // Game time over real time: ticks worth 60,000 ms of play, run in 500 ms, give 120. Setting up
    // the sessions is part of the real time.
    return double(ticks) * frameMs / watch.ms();
}

double timeToTitle(Screen screen)
{
    const Stopwatch launch;
    DrawnGame game(screen);
    double total = launch.ms();
    do {
        const Stopwatch frame;
        game.session.tick();
        // A frame done early still lasts its full length on a device, while a late one counts for
        // what it took. The set-up before the first tick is added as it is.
        total += std::max(frame.ms(), frameMs);
    } while (game.behindCurtain());
    return total;
}

IdleLoad idleLoad(Screen screen)
{
    DrawnGame game(screen);
    const auto load = [&] {
        constexpr int frames = 10 * Runtime::designFrameRate;
        // Ten seconds pass untimed first, so that work left over from the scene change or the
        // suspend stays out of the load. If the next ten seconds of play then take 50 ms, the load
        // is 0.5 %.
        game.session.tick(frames);
        const Stopwatch watch;
        game.session.tick(frames);
        return 100 * watch.ms() / (frames * frameMs);
    };
    game.player.execute("play 1");
    game.goTo(SceneClass::StickerScene);
    // Has to be taken before the suspend and the end of drawing, which the second reading is
    // about.
    const double still = load();
    game.player.execute("suspend");
    game.drawing.cancel();
    return {still, load()};
}

Growth growthOverSceneChanges(int changes, Screen screen)
{
    DrawnGame game(screen);
    game.settle();
    const auto tour = [&](int length) {
        // One round makes two changes, into a stage and out again, hence the step of 2. The way
        // out alternates between the select and the sticker scene.
        for (int change = 0; change < length; change += 2) {
            game.player.execute(fmt::format("open {}", change / 2 % stagesToVisit + 1));
            game.settle();
            game.goTo(change % 4 == 0 ? SceneClass::SelectScene : SceneClass::StickerScene);
        }
        // Both readings are taken on the same scene, or the difference would include what the
        // scenes themselves hold.
        game.goTo(SceneClass::TitleScene);
        return heapInUse();
    };
    // 44 changes make 22 rounds, so each of the 11 stages is opened twice. As 11 is odd, a stage
    // is left once for each of the two scenes, and what is loaded on a first visit is already in
    // the first figure.
    const double before = tour(4 * stagesToVisit);
    return {before, tour(changes)};
}

SaveCosts saveCosts(int commits)
{
    playtest::Session session;
    playtest::Console console{session};
    playtest::Walkthrough(console).run(std::filesystem::path{SORABI_WALKTHROUGH_DIR} /
                                       "01_INEMURI/clear.txt");
    BaseSharedObject& store = session.main().so();
    std::vector<double> times[4];
    // One stopwatch is read twice, so the time on disk includes the time on the thread. Waiting
    // for the write also keeps it from running into the next call that is timed.
    const auto timed = [&](std::vector<double>& onThread, std::vector<double>& onDisk, auto call) {
        const Stopwatch watch;
        call();
        onThread.push_back(watch.ms());
        store.waitUntilWritten();
        onDisk.push_back(watch.ms());
    };
    for (int commit = 0; commit < commits; ++commit) {
        // Switches one sticker between two states, so that each flush has a change to write.
        SaveValue& sticker = store.data["stickerKaihoArr"].slot(2).slot(1);
        sticker = sticker.toInt() == Tables::STICKER_STEP_KAIHO ? Tables::STICKER_STEP_CHECKED
                                                                : Tables::STICKER_STEP_KAIHO;
        timed(times[0], times[2], [&] { store.flush(); });
        timed(times[1], times[3], [&] { store.backupEXE(); });
    }
    return {spreadOf(times[0]), spreadOf(times[1]), spreadOf(times[2]), spreadOf(times[3])};
}

std::vector<double> stickerTicks(const Scripts& scripts)
{
    std::vector<double> times;
    for (const auto& script : scripts) {
        playtest::Session session;
        playtest::Console console(session);
        Stopwatch watch;
        int stickers = 0;
        const auto start = session.ticking.connect([&] { watch = {}; });
        const auto end = session.ticked.connect([&] {
            const double ms = watch.ms();
            const int got = stickersGot(session.main().so());
            // The exchange runs on every tick, so a tick is kept only if the count rose since the
            // one before.
            if (got > std::exchange(stickers, got))
                times.push_back(ms);
        });
        playtest::Walkthrough(console).run(script);
    }
    std::ranges::sort(times);
    return times;
}

void FrameTimes::add(double ms)
{
    // The band is the logarithm of ms / shortest to the base of widening: 16 ms is 16,000 times
    // the shortest, which gives 972.87 and so band 972. Shorter times than the shortest land in
    // band 0, and those beyond the last band are counted in it.
    const double band = std::floor(std::log(std::max(ms, shortest) / shortest) / std::log(widening));
    ++counts_[std::min(std::size_t(band), bands - 1)];
    ++total_;
}

double FrameTimes::at(double share) const
{
    if (total_ == 0)
        return 0;
    // The frame at that place among them all, the quickest first, as a sorted list would give it.
    const auto place = std::uint64_t(share * double(total_ - 1));
    std::uint64_t before = 0;
    std::size_t band = 0;
    // With counts of 3, 4 and 3 and a share of 0.5, the place is 4: the first band ends before it,
    // the second holds it. A share of at most 1 keeps the place below the total, so the loop stops
    // within the bands.
    while (before + counts_[band] <= place)
        before += counts_[band++];
    // The half step gives the middle of the band, so band 972 reads as about 15.94 ms.
    return shortest * std::pow(widening, double(band) + 0.5);
}

double peakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is a high-water mark of the whole process and does
    // not fall when a game ends.
    return double(usage.ru_maxrss) / 1024;
}

} // namespace sorabi::bench
