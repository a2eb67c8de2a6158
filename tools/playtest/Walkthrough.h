#pragma once

#include "playtest/Condition.h"
#include "playtest/Console.h"

#include <filesystem>
#include <string>

namespace sorabi::playtest {

/// A player's steps (`tap`, `drag`, `until`, `expect`…) on top of the console's commands, which pass through.
/// It knows the game only by what the console answers, so a step succeeds only if a real press at a real
/// place on screen does the job.
class Walkthrough {
public:
    explicit Walkthrough(Console& console) : console_(console) {}

    /// Runs one line and gives its answer. Throws Failure.
    nlohmann::json execute(const std::string& line);

    /// Runs a whole file. The first Failure ends it, with the file and the line in its message.
    void run(const std::filesystem::path& script);

private:
    struct Spot {
        double x, y;
    };

    void play(Words& words);
    void tap(Words& words);
    void take(Words& words);
    void drag(Words& words);
    void swipe(Words& words);
    void until(Words& words);
    void expect(Words& words);

    nlohmann::json find(const std::string& path);
    Spot pressSpot(Words& words);
    Spot dropSpot(Words& words);
    void press(Spot spot);
    void slide(Spot from, Spot to);
    void release();
    /// Ticks without the state that the console's `tick` answers with, which nobody here reads.
    void advance(int ticks);
    void listen();
    nlohmann::json takeUnreported(nlohmann::json& list);

    Console& console_;
    Echoes sinceAction_;
    Echoes unreported_; ///< Listening empties the console's lists, which a later `sounds` or `calls` is owed.
};

} // namespace sorabi::playtest
