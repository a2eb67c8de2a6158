/*
 * Turns an instrument's name into the MIDI directives for an ABC tune, by way of a table of
 * programs and banks.
 */
#include "render_sound/Instruments.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace sorabi::render {
namespace {

struct Preset {
    // Counted from 0 as MIDI sends it, so the piano is 0 where printed General MIDI lists say 1.
    int program;
    int bank = 0; ///< The banks above 0 are the GS soundfont's recorded effects.
};

// A program alone does not identify a sound: 126 is applause in bank 0, laughter in bank 1 and a
// punch in bank 3.
const std::map<std::string, Preset> presets = {
    {"piano", {0}},
    {"celesta", {8}},
    {"glockenspiel", {9}},
    {"vibraphone", {11}},
    {"marimba", {12}},
    {"xylophone", {13}},
    {"tubular-bells", {14}},
    {"tremolo-strings", {44}},
    {"pizzicato", {45}},
    {"harp", {46}},
    {"timpani", {47}},
    {"strings", {48}},
    {"choir", {52}},
    {"voice", {53}},
    {"orchestra-hit", {55}},
    {"trumpet", {56}},
    {"tuba", {58}},
    {"muted-trumpet", {59}},
    {"brass", {61}},
    {"bassoon", {70}},
    {"clarinet", {71}},
    {"flute", {73}},
    {"recorder", {74}},
    {"woodblock", {115}},
    {"taiko", {116}},
    {"applause", {126}},
    {"dog", {.program = 123, .bank = 1}},
    {"door-creak", {.program = 124, .bank = 2}},
    {"door-slam", {.program = 124, .bank = 3}},
    {"wind-chimes", {.program = 124, .bank = 5}},
    {"car-start", {.program = 125, .bank = 1}},
    {"car-stop", {.program = 125, .bank = 2}},
    {"car-pass", {.program = 125, .bank = 3}},
    {"laughter", {.program = 126, .bank = 1}},
    {"punch", {.program = 126, .bank = 3}},
    {"explosion", {.program = 127, .bank = 3}},
};

} // namespace

std::string midiSetupFor(const std::string& instrument)
{
    // General MIDI keeps channel 10 for percussion, so drums are chosen by channel and have no
    // entry in the table.
    if (instrument == "drums")
        return "%%MIDI channel 10";
    const auto found = presets.find(instrument);
    if (found == presets.end())
        throw std::runtime_error(fmt::format("unknown instrument '{}'", instrument));
    // Controller 0 selects the bank, which takes effect only with the next program change, so it
    // has to come first.
    return fmt::format("%%MIDI control 0 {}\n%%MIDI program {}", found->second.bank, found->second.program);
}

} // namespace sorabi::render
