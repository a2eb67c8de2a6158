#include "host/Game.h"

#include "host/HtmlWebViews.h"
#include "platform/System.h"

#include <malloc.h>

namespace sorabi {
namespace {

/// Rasters and layers of a few hundred kilobytes come and go every frame. Mapped one by one, each goes back
/// to the system when it is freed, where the heap would keep the holes between them and grow. Left alone,
/// glibc raises this threshold to the largest block freed so far, which is soon a whole screen.
constexpr int mappedFrom = 256 * 1024;

} // namespace

Game::Game(const Machine& machine, const GameOptions& options, const SceneFactories& scenes)
    : world_(machine.world), files_(options.dataDir, machine.folders.install),
      runtime_(machine.clock, graphics_, machine.folders.assets)
{
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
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
}

int Game::close()
{
    runtime_.deactivated();
    runtime_.exiting();
    return runtime_.exitStatus().value();
}

} // namespace sorabi
