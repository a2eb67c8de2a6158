#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The conversions between numbers and texts that saved values and data files go through.
namespace sorabi::Number {

/// Decimal, or hexadecimal after "0x". White space around it is ignored, the empty text is 0 and anything
/// else is NaN.
double parse(std::string_view text);

/// The shortest decimal text that reads back as the same number, without an exponent from 1e-6 up to 1e21.
std::string toText(double value);

/// The fraction is cut and the result wraps to 32 bits; NaN and the infinities give 0.
std::uint32_t toUint(double value);
int toInt(double value);

} // namespace sorabi::Number
