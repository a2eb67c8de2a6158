#pragma once

#include <string>

namespace sorabi::render {

/// The ABC directives that choose a named instrument of the soundfonts. Throws for an unknown name.
std::string midiSetupFor(const std::string& instrument);

} // namespace sorabi::render
