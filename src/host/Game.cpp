#include "host/Game.h"

#include "base/Memory.h"
#include "host/HtmlWebViews.h"
#include "platform/System.h"

namespace sorabi {

Game::Game(const Machine& machine, const GameOptions& options, const SceneFactories& scenes)
    : world_(machine.world), files_(options.dataDir, machine.folders.install),
      runtime_(machine.clock, graphics_, machine.folders.assets)
{
    const ScreenFacts screen = machine.system.screen();
    runtime_.resize(screen.width, screen.height);
    webViews_ = std::make_unique<HtmlWebViews>(runtime_, world_.http(), machine.system);

    const Platform platform{.clock = machine.clock,
                            .system = machine.system,
                            .files = files_,
                            .graphics = graphics_,
                            .audio = machine.audio,
                            .http = world_.http(),
                            .extensions = world_.extensions(),
                            .webViews = *webViews_,
                            .browser = world_.browser(),
                            .clipboard = machine.clipboard};
    main_.emplace(platform, runtime_, options.settings, scenes);
}

Game::~Game() = default;

void Game::tick()
{
    world_.poll();
    runtime_.tick();
    // What a screen frees between two changes of scene leaves pages in the heap that would stay resident
    // until the next change; over many stages they add up.
    if (++framesSinceTrim_ == framesPerTrim) {
        framesSinceTrim_ = 0;
        returnFreedHeapAside();
    }
}

int Game::close()
{
    runtime_.deactivated();
    runtime_.exiting();
    return runtime_.exitStatus().value();
}

} // namespace sorabi
