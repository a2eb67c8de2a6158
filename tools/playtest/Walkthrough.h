#pragma once

#include "playtest/Condition.h"
#include "playtest/Console.h"

#include <filesystem>
#include <optional>
#include <string>

namespace sorabi::playtest {

/// A player's steps (`tap`, `drag`, `until`, `expect`…) on top of the console's commands, which pass through.
/// It knows the game only by what the console answers, so a step succeeds only if a real press at a real
/// place on screen does the job.
class Walkthrough {
public:
    /// An `include` outside any file reads its file relative to the folder.
    explicit Walkthrough(Console& console, std::filesystem::path folder = {})
        : console_(console), folder_(std::move(folder))
    {
    }

    /// Runs one line and gives its answer. Throws Failure.
    nlohmann::json execute(const std::string& line);

    /// Runs a whole file. The first Failure ends it, with the file and the line in its message.
    void run(const std::filesystem::path& script);
    /// Once `skip adverts` has been given, closes each advertisement that stands open and takes a press, as
    /// such a player does.
    void closeAdverts();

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
    void include(Words& words);
    void choose(Words& words);
    void leave(Words& words);
    void skip(Words& words);

    void chooseStage(int stageNo);
    /// The page and the path of the stage's frame on the select screen.
    std::pair<int, std::string> stageFrame(int stageNo);
    int shownPage();
    void awaitPress(const std::string& path);
    bool pressReaches(const std::string& path);
    /// The name of a popup that stands open.
    std::optional<std::string> promptOpen();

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
    std::filesystem::path folder_;
    bool byPointer_ = false;       ///< Inside an `include`, which reaches its stages from the select screen.
    bool skippingAdverts_ = false; ///< Closes each advertisement as soon as it takes a press.
    Echoes sinceAction_;
    Echoes unreported_; ///< Listening empties the console's lists, which a later `sounds` or `calls` is owed.
};

} // namespace sorabi::playtest
