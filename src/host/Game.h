#pragma once

#include "app/Main.h"
#include "host/CairoGraphics.h"
#include "host/DesktopFiles.h"
#include "host/GameFolders.h"
#include "host/GameOptions.h"
#include "host/GameScenes.h"
#include "host/OutsideWorld.h"
#include "runtime/Runtime.h"

namespace sorabi {

/// The parts in which a run in a window differs from one under playtest. They outlive the game.
struct Machine {
    Clock& clock;
    System& system;
    Audio& audio;
    Clipboard& clipboard;
    OutsideWorld& world;
    /// Where its own files are: the build tree's, unless an installed game says otherwise.
    GameFolders folders = GameFolders::built();
};

/// One run of the game on this host, put together and started.
class Game {
public:
    Game(const Machine& machine, const GameOptions& options, const SceneFactories& scenes = gameScenes());
    ~Game();

    Runtime& runtime() { return runtime_; }
    Main& main() { return *main_; }

    /// One frame, with the replies that have come in since the last.
    void tick();
    /// Pauses the game, so that it saves, and lets it exit. Gives the exit status.
    int close();

private:
    OutsideWorld& world_;
    DesktopFiles files_;
    CairoGraphics graphics_;
    Runtime runtime_;
    std::unique_ptr<WebViews> webViews_;
    std::optional<Main> main_;
    static constexpr int framesPerTrim = 30;
    int framesSinceTrim_ = 0;
};

} // namespace sorabi
