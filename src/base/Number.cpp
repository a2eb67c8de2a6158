/*
 * Converts between doubles, texts and 32-bit integers, with NaN standing for unreadable text.
 * parse strips white space and one sign, parseUnsigned decides on the notation, and parseDigits
 * does the reading. toInt goes through toUint, so both wrap alike.
 */
#include "base/Number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace sorabi::Number {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

double parseDigits(std::string_view digits, std::chars_format format)
{
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, format);
    // The whole text has to be used up: "12px" stops at the "p" and gives NaN. A number beyond the
    // range of a double sets the error code and gives NaN too.
    return result.ec == std::errc{} && result.ptr == end ? value : notANumber;
}

double parseUnsigned(std::string_view text)
{
    if (text == "Infinity")
        return std::numeric_limits<double>::infinity();
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        // The hex format of from_chars takes no "0x" prefix, but it would accept a sign, a point
        // or a "p" exponent, so the digits are checked first. A bare "0x" passes this check and
        // then fails in parseDigits.
        const bool onlyDigits = text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
        return onlyDigits ? parseDigits(text, std::chars_format::hex) : notANumber;
    }
    // from_chars would also take a second sign, "inf" and "nan".
    return text.find_first_of(".0123456789") == 0 ? parseDigits(text, std::chars_format::general)
                                                  : notANumber;
}

} // namespace

double parse(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == text.npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
    if (text.starts_with('-'))
        return -parseUnsigned(text.substr(1));
    return parseUnsigned(text.substr(text.starts_with('+') ? 1 : 0));
}

std::string toText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero compares equal to 0 as well and so loses its sign here.
    if (value == 0)
        return "0";
    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    // The longest fixed texts lie near 1e-6: a sign, "0.", five zeros and up to 17 digits make 25
    // characters, so the buffer suffices.
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    return {buffer.data(), result.ptr};
}

std::uint32_t toUint(double value)
{
    constexpr double modulus = 4294967296.0;
    if (!std::isfinite(value))
        return 0;
    // The remainder is taken first because casting a double that does not fit the integer type is
    // undefined. It lies within ±4294967296, and the second cast wraps it: -1 gives 4294967295,
    // which toInt turns back into -1.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, modulus)));
}

int toInt(double value)
{
    return static_cast<int>(toUint(value));
}

} // namespace sorabi::Number
