#pragma once

#include "base/Log.h"
#include "host/Game.h"
#include "host/SilentAudio.h"
#include "host/TemporaryFolder.h"
#include "host/VirtualClock.h"
#include "platform/Clipboard.h"
#include "platform/System.h"

#include <cstdint>
#include <fstream>

namespace sorabi::playtest {

struct SessionOptions {
    /// Without a data folder, a temporary one lasts as long as the session.
    GameOptions game = {};
    int width = AppState::stageWidth;
    int height = AppState::stageHeight;
    OutsideWorld::Phone phone = OutsideWorld::Phone::none;
    std::uint64_t seed = 1;
    /// How the stand-ins for a phone's services answer, each as "NAME=MOOD".
    std::vector<std::string> standIns = {};
    /// Where to write each sound as it starts, a line of its tick and its name, for comparing two builds.
    std::filesystem::path soundLog = {};
    /// Takes the game's log lines in place of the system's trace, which writes them to standard error.
    std::function<void(std::string_view line)> log = {};
    /// Tests of the application frame put their own scenes here.
    SceneFactories scenes = gameScenes();
};

/// The real game without a window, on a clock that moves only when it is told to.
class Session {
public:
    explicit Session(SessionOptions options = {});

    Main& main() { return game_->main(); }
    Runtime& runtime() { return game_->runtime(); }
    OutsideWorld& world() { return world_; }
    VirtualClock& clock() { return clock_; }
    System& system() { return *system_; }
    const std::filesystem::path& dataDir() const { return options_.game.dataDir; }

    void tick(int frames = 1);
    long ticks() const { return ticks_; }
    /// Before and after each frame.
    Signal<> ticking;
    Signal<> ticked;

    /// The sounds started since the last asking.
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }

    /// As closing the window does. Gives the exit status.
    int close() { return game_->close(); }
    /// Closes the game, and starts it anew on the same save.
    void restart();

private:
    struct MemoryClipboard : Clipboard {
        std::string text() const override { return held; }
        void setText(const std::string& text) override { held = text; }

        std::string held;
    };

    void start();

    SessionOptions options_;
    std::optional<TemporaryFolder> temporaryData_;
    VirtualClock clock_;
    std::unique_ptr<System> system_;
    std::optional<Log::Output> log_; ///< Newer than the system's.
    std::vector<std::string> sounds_;
    std::ofstream soundLog_;
    SilentAudio audio_;
    MemoryClipboard clipboard_;
    OutsideWorld world_;
    long ticks_ = 0;
    std::unique_ptr<Game> game_;
};

} // namespace sorabi::playtest
