/*
 * Assembles a machine for the game out of a virtual clock, silent audio and a clipboard in memory,
 * and moves the game over it frame by frame. The machine's parts belong to the session and outlive
 * each Game, so a restart replaces the game alone. The tick count also runs on across restarts.
 */
#include "playtest/Session.h"

#include "host/PhoneSystem.h"

namespace sorabi::playtest {
namespace {

/// Real time for which a tick waits for a real server, so that its reply comes on the same tick in every run.
constexpr std::chrono::seconds serverPatience{2};

std::unique_ptr<System> makeSystem(const SessionOptions& options)
{
    using enum OutsideWorld::Phone;
    const DesktopSystem::Settings settings{
        .width = options.width, .height = options.height, .seed = options.seed};
    if (options.phone == none)
        return std::make_unique<DesktopSystem>(settings);
    return std::make_unique<PhoneSystem>(
        options.phone == ios ? PhoneSystem::Kind::ios : PhoneSystem::Kind::android, settings);
}

} // namespace

Session::Session(SessionOptions options)
    : options_(std::move(options)), system_(makeSystem(options_)),
      audio_(SORABI_SOUND_DIR, clock_,
             [this](const std::string& name) {
                 // During a frame `ticks_` is not yet raised, so a sound of the very first frame
                 // is logged at tick 0.
                 sounds_.push_back(name);
                 if (soundLog_.is_open())
                     soundLog_ << ticks_ << ' ' << name << '\n';
             }),
      world_({.phone = options_.phone,
              .scripted = true,
              .http = {.caFile = options_.game.caFile, .patience = serverPatience}})
{
    if (options_.log)
        log_.emplace(options_.log);
    if (!options_.soundLog.empty())
        soundLog_.open(options_.soundLog);
    // Given before the game starts, so that they already apply to what it asks while starting.
    for (const std::string& instruction : options_.standIns)
        world_.instructStandIn(instruction);
    // Stored in the options so that a restart finds the same folder.
    if (options_.game.dataDir.empty())
        options_.game.dataDir = temporaryData_.emplace().path();
    start();
}

void Session::tick(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        ticking();
        // The clock moves first, so the game sees the new frame's time.
        clock_.advanceFrame();
        game_->tick();
        ++ticks_;
        ticked();
    }
}

void Session::restart()
{
    close();
    // Destroyed before start() builds the next, so two games never share the machine.
    game_.reset();
    start();
}

void Session::start()
{
    const Machine machine{
        .clock = clock_, .system = *system_, .audio = audio_, .clipboard = clipboard_, .world = world_};
    game_ = std::make_unique<Game>(machine, options_.game, options_.scenes);
}

} // namespace sorabi::playtest
