#pragma once

#include "app/SceneController.h"
#include "bench/Measures.h"
#include "playtest/Session.h"
#include "playtest/Walkthrough.h"

#include <chrono>

namespace sorabi::bench {

class Stopwatch {
public:
    double ms() const { return std::chrono::duration<double, std::milli>(Steady::now() - start_).count(); }

private:
    using Steady = std::chrono::steady_clock;
    Steady::time_point start_ = Steady::now();
};

/// A game that draws every frame, as it does in a window.
struct DrawnGame {
    explicit DrawnGame(Screen screen) : session({.width = screen.width, .height = screen.height}) {}

    bool behindCurtain() { return session.main().sceneController().loading().isShown(); }

    void goTo(SceneClass scene)
    {
        session.main().sceneController().toScene(scene);
        settle();
    }

    /// Plays on until the curtain is up. A player who skips the advertisements closes one that comes up
    /// meanwhile, such as the one for a player who has left the game alone, which holds the curtain down.
    void settle()
    {
        do {
            session.tick();
            player.closeAdverts();
        } while (behindCurtain());
    }

    playtest::Session session;
    playtest::Console console{session};
    playtest::Walkthrough player{console};
    Subscription drawing = session.ticked.connect([this] { session.runtime().draw(); });
};

/// Times every frame of a game that is not behind the curtain, from the start of its tick to the end of its
/// drawing.
class FrameTimer {
public:
    explicit FrameTimer(DrawnGame& game)
        : start_(game.session.ticking.connect([this] { watch_ = {}; })),
          end_(game.session.ticked.connect([this, &game] {
              if (!game.behindCurtain())
                  times.add(watch_.ms());
          }))
    {
    }

    FrameTimes times;

private:
    Stopwatch watch_;
    Subscription start_;
    Subscription end_;
};

} // namespace sorabi::bench
