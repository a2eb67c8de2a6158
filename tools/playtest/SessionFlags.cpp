/*
 * Binds command-line flags to the fields of a SessionOptions, which must outlive the parsing
 * because the callbacks and options write into it by reference.
 */
#include "playtest/SessionFlags.h"

#include <CLI/CLI.hpp>

namespace sorabi::playtest {
namespace {

constexpr int largestSide = 8192;

} // namespace

void addSessionFlags(CLI::App& program, SessionOptions& options)
{
    using enum OutsideWorld::Phone;
    static const std::map<std::string, OutsideWorld::Phone> devices{
        {"desktop", none}, {"ios", ios}, {"android", android}};

    const auto setSize = [&options](const std::pair<int, int>& size) {
        std::tie(options.width, options.height) = size;
    };
    // IsMember below has refused unknown names by then, so at() finds an entry.
    const auto setDevice = [&options](const std::string& name) { options.phone = devices.at(name); };

    // `640x1120` is split at the x into a width and a height, and each must lie from 1 to 8192.
    program
        .add_option_function<std::pair<int, int>>("--size", setSize,
                                                  "The screen in pixels; 640x1120 by default")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(1, largestSide));
    program.add_option_function<std::string>("--device", setDevice, "What the machine poses as")
        ->check(CLI::IsMember(devices));
    program.add_option("--seed", options.seed, "Of every random number")->capture_default_str();
    program.add_option("--sound-log", options.soundLog, "Writes each sound as it starts: its tick and name");
    // Each flag takes one value, so a list needs the flag repeated and the words after it stay
    // free for the program.
    program.add_option("--stand-in", options.standIns, "How a phone's service answers, as push=refuse")
        ->type_name("NAME=MOOD")
        ->allow_extra_args(false);
    addGameOptions(program, options.game);
}

} // namespace sorabi::playtest
