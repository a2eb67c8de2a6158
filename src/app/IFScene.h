#pragma once

#include "app/SceneClass.h"
#include "kit/Untinted.h"
#include "runtime/Clip.h"

namespace sorabi {

/// One full screen of the game. The scene controller builds it behind the closed curtain, and destroys it
/// behind the next one.
class IFScene : public Clip, public Untinted {
public:
    /// The curtain starts to lift: call startLoop(), register taps, start music.
    virtual void _start() = 0;
    /// One frame, between startLoop() and stopLoop().
    virtual void play_loop() = 0;
    /// A change away was requested; the scene stays in sight while the curtain closes. It may not have
    /// started.
    virtual void _remove() { stopLoop(); }
    /// The curtain covers the scene, which is about to lose its taps and die. It may not have started.
    virtual void _delete() {}

    /// Parked under another scene, and back from there.
    virtual void _taiki() { stopLoop(); }
    virtual void _fukki() { startLoop(); }
    /// The application pauses and resumes while this scene is started.
    virtual void _chudan() {}
    virtual void _active() {}

protected:
    /// `symbol` is the scene's layout in the library.
    IFScene(Main& application, std::string_view symbol);

    /// Registers `play_loop` behind all other per-frame steps, once however often it is called.
    void startLoop();
    void stopLoop() { loop_.cancel(); }

    Main& main;

private:
    Subscription loop_;
};

} // namespace sorabi
