#pragma once

#include "base/Random.h"
#include "playtest/Console.h"
#include "playtest/Session.h"
#include "playtest/Walkthrough.h"
#include "runtime/DisplayObject.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace sorabi::test {

/// A careless player: seeded random taps, drags, waits and pauses, by the same path as real pointer input.
/// Most presses go to what is meant to be pressed (zones, buttons and the item bar's slots), the rest
/// anywhere on the screen. Every act ends with the finger lifted and the game running.
class RandomPlayer {
public:
    struct Habits {
        /// Absences so long that the game starts again from its title.
        bool leavesForLong = true;
        /// Paints the screen now and then, so that the drawing sees what the acts lead to.
        int actsBetweenDrawings = 40;
    };

    RandomPlayer(playtest::Session& session, std::uint64_t seed, Habits habits);

    /// Acts until at least that many frames have passed.
    void play(long frames);
    void act();

    /// Frames since the player started.
    long frames() const { return frames_; }
    /// The scenes and popups that the player has seen, by name.
    const std::set<std::string>& seen() const { return seen_; }

private:
    void tap();
    void tapAnywhere();
    void dragItem();
    void swipe();
    void hold();
    void fumble();
    void pause();
    void wait();

    void gatherTargets();
    Point somewhere();
    Point pointIn(const Rect& area);
    Point aim();
    void down(Point at);
    void slide(Point from, Point to);
    void up();
    void tick(int frames);
    void look();

    playtest::Session& session_;
    playtest::Console console_{session_};
    Random random_;
    Habits habits_;
    long frames_ = 0;
    long acts_ = 0;
    long curtainSince_ = -1;
    // Their parts of the visible screen.
    std::vector<Rect> targets_;
    std::vector<Rect> slots_;
    std::set<std::string> seen_;
};

/// Taps one of the shown buttons that close a popup, a video or an advertisement, or else one that answers a
/// popup: the n-th, in turn, of those that a press reaches, since one of them may do nothing. False where a
/// press reaches none.
bool dismissOne(playtest::Session& session, playtest::Walkthrough& player, int turn);

/// Taps the object once a press reaches it, dismissing whatever covers it meanwhile. False if it stays out
/// of reach for that many tries, each a dismissal or a tick.
bool pressThrough(playtest::Session& session, playtest::Walkthrough& player, const std::string& path,
                  int tries = 240);

/// The seed in SORABI_SEED, to replay a run that failed; else the given one.
std::uint64_t seedOr(std::uint64_t seed);

} // namespace sorabi::test
