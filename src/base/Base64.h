#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard Base64, with padding and without line breaks.
namespace sorabi::Base64 {

std::string encode(std::string_view bytes);

/// None for any text that encode() could not have made: stray characters, white space, wrong padding.
std::optional<std::string> decode(std::string_view text);

} // namespace sorabi::Base64
