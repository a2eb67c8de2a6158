/*
 * Reads commands from a script or standard input, runs each through a single Walkthrough and
 * prints one answer per command. Session, console and player live for the whole run, so a command
 * builds on the state the earlier ones left. An exception within a command becomes an answer; one
 * outside ends the program with 1.
 */
#include "playtest/SessionFlags.h"
#include "playtest/Walkthrough.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iostream>

using namespace sorabi;
using namespace sorabi::playtest;

namespace {

nlohmann::json answerTo(Walkthrough& player, const std::string& line)
{
    // Catches every std::exception, not just Failure, so that standard input can carry on after a
    // bad command.
    try {
        nlohmann::json answer = player.execute(line);
        answer["ok"] = true;
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

/// Answers every line. A script, unlike standard input, ends at its first failure.
int play(SessionOptions options, const std::string& script)
{
    std::ifstream file(script);
    if (!script.empty() && !file)
        throw Failure(fmt::format("cannot read {}", script));
    std::istream& in = script.empty() ? std::cin : file;

    Session session(std::move(options));
    Console console(session);
    Walkthrough player(console, std::filesystem::path(script).parent_path());
    std::string line;
    // Blank and comment lines are counted too, so the number in the error message matches the
    // script.
    for (int number = 1; std::getline(in, line); ++number) {
        if (Words(line).empty())
            continue;
        const nlohmann::json answer = answerTo(player, line);
        std::cout << toLine(answer) << std::endl;
        if (!script.empty() && answer["ok"] == false) {
            std::cerr << fmt::format("{}:{}: {}: {}\n", script, number, line,
                                     answer["error"].get<std::string>());
            // The result is 1 here whatever close() returns; only a run that reaches the end of
            // its input passes close()'s result on.
            session.close();
            return 1;
        }
    }
    return session.close();
}

} // namespace

int main(int argc, char** argv)
{
    SessionOptions options;
    std::string script;
    CLI::App program{"Runs the game without a window, one command a line (see docs/playtest.md)."};
    program.add_option("script", script, "The commands; without it they come from standard input")
        ->check(CLI::ExistingFile);
    addSessionFlags(program, options);
    CLI11_PARSE(program, argc, argv);

    try {
        return play(std::move(options), script);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
