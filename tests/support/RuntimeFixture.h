#pragma once

#include "host/CairoGraphics.h"
#include "host/VirtualClock.h"
#include "runtime/Runtime.h"

namespace sorabi {

inline const std::filesystem::path gameAssets = SORABI_SOURCE_DIR "/assets";

/// The real runtime on a virtual clock, without the game.
struct RuntimeFixture {
    explicit RuntimeFixture(const std::filesystem::path& assets = gameAssets)
        : runtime(clock, graphics, assets)
    {
    }

    void tick(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            clock.advanceFrame();
            runtime.tick();
        }
    }

    /// A press and a release, with the frames that it takes for both to be delivered.
    void tap(Point screen)
    {
        runtime.pointerDown(screen);
        runtime.pointerUp();
        tick(2);
    }

    VirtualClock clock;
    CairoGraphics graphics;
    Runtime runtime;
};

} // namespace sorabi
