/*
 * Reads the options, builds what the game needs around it and runs the loop until a signal, the
 * window or the runtime asks for the end. Each pass sleeps in the window's wait for events, runs
 * the due timers, then ticks and perhaps draws. The loop's end leads through the game's close,
 * whose result is the exit status; an exception gives 1 instead.
 */
#include "host/DesktopFiles.h"
#include "host/DesktopSystem.h"
#include "host/FramePacer.h"
#include "host/Game.h"
#include "host/OpenAlAudio.h"
#include "host/SteadyClock.h"
#include "host/Window.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

using namespace sorabi;

namespace {

// A signal handler may do little more than set a flag of this type, so the loop looks at it before
// each pass.
volatile std::sig_atomic_t stopRequested = 0;

/// These close the game as its window's button does, so that the save is written first.
void catchStopSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { stopRequested = 1; });
}

Milliseconds timeToSleep(const Runtime& runtime, const FramePacer& pacer)
{
    // Without a timer the next frame decides. The wait is rounded up, since waking early would
    // find nothing due: 2.3 ms becomes 3. A moment already past gives 0, as SDL takes a timeout of
    // -1 for a wait without end.
    const auto wakeUp = std::min(pacer.nextFrame(), runtime.nextTimer().value_or(pacer.nextFrame()));
    return std::max(std::chrono::ceil<Milliseconds>(wakeUp - runtime.clock().uptime()), Milliseconds::zero());
}

int play(const GameOptions& options, bool verbose)
{
    // The window comes first because its game area gives the system its size. Locals go in reverse
    // order, so the game is destroyed before the window, clock and audio that it was given.
    Window window(AppState::appName);
    const PixelRect area = window.gameArea();
    SteadyClock clock;
    DesktopSystem system({.width = area.width, .height = area.height, .traceAll = verbose});
    const GameFolders folders = GameFolders::forThisProgram();
    const auto audio = openAudio(folders.sounds, clock, !verbose);
    OutsideWorld world({.http = {.caFile = options.caFile}});
    Game game({.clock = clock,
               .system = system,
               .audio = *audio,
               .clipboard = window,
               .world = world,
               .folders = folders},
              options);

    Runtime& runtime = game.runtime();
    FramePacer pacer(Runtime::designFrameRate, clock.uptime());
    while (!stopRequested && !window.closeRequested() && !runtime.exitStatus()) {
        window.handleEvents(runtime, timeToSleep(runtime, pacer));
        runtime.runDueTimers();
        const FramePacer::Frame frame = pacer.take(clock.uptime());
        if (frame != FramePacer::Frame::notDue)
            game.tick();
        // A frame can be due for a tick alone, so the game may move on without being drawn.
        if (frame == FramePacer::Frame::tickAndDraw)
            window.present(runtime);
    }
    return game.close();
}

} // namespace

int main(int argc, char** argv)
{
    GameOptions options;
    CLI::App program{"Sorabi: get a sleeping hero through his day."};
    bool verbose = false;
    addGameOptions(program, options, userSettingsFile());
    program.add_flag("--verbose", verbose, "Prints every line of the log, and not only warnings and errors");
    // The macro returns from main after a wrong option or a request for help, so nothing below
    // runs then.
    CLI11_PARSE(program, argc, argv);

    catchStopSignals();
    try {
        if (options.dataDir.empty())
            options.dataDir = DesktopFiles::defaultStorageDirectory();
        return play(options, verbose);
    } catch (const std::exception& error) {
        std::cerr << "sorabi: " << error.what() << '\n';
        return 1;
    }
}
