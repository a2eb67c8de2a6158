/*
 * Runs the game in a test by passing each text line through the walkthrough player to a console on
 * one session, while tick() and main() reach that session directly.
 */
#pragma once

#include "playtest/Session.h"
#include "playtest/Walkthrough.h"

#include <initializer_list>
#include <span>

namespace sorabi {

/// The whole game, without a window, driven by the lines of docs/playtest.md. A step that fails throws.
struct GameFixture {
    explicit GameFixture(playtest::SessionOptions options = {}) : session(std::move(options)) {}

    Main& main() { return session.main(); }
    void tick(int frames = 1) { session.tick(frames); }
    nlohmann::json run(const std::string& line) { return player.execute(line); }
    // The span borrows the list's strings, which live until the call returns.
    void steps(std::initializer_list<std::string> lines) { steps(std::span{lines.begin(), lines.end()}); }
    void steps(std::span<const std::string> lines)
    {
        for (const std::string& line : lines) {
            try {
                run(line);
            } catch (const playtest::Failure& failure) {
                // Puts the failing step in front of the reason, since a list of steps would
                // otherwise not show which one stopped it.
                throw playtest::Failure(line + ": " + failure.what());
            }
        }
    }

    // Each of these is built on the one before, so their order must stay.
    playtest::Session session;
    playtest::Console console{session};
    playtest::Walkthrough player{console};
};

} // namespace sorabi
