/*
 * Works on UTF-8 bytes and returns new texts without keeping state. split carries replaceAll,
 * which in turn carries normalizeCRLF and format. leadingRun finds what trim and trimLineBreaks
 * remove, and padding serves the zero-padded fields of secToTimeString. Conversions between
 * numbers and text mostly go through Number, so its rules for NaN and wrapping hold here too.
 */
#include "base/Str.h"

#include "base/Number.h"
#include "platform/System.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace sorabi::Str {
namespace {

// Three bytes long in UTF-8, so it cannot be a member of the sets, which are searched byte by
// byte.
constexpr std::string_view ideographicSpace = "\u3000";
constexpr std::string_view trimSet = " \t\n\r\f|";

/// The length in bytes of the leading run of ideographic spaces and characters of the set.
std::size_t leadingRun(std::string_view text, std::string_view set)
{
    std::size_t length = 0;
    while (length < text.size()) {
        // The sets are ASCII, and no byte of a multi-byte character is, so a match never falls
        // inside a character.
        if (set.find(text[length]) != set.npos)
            length += 1;
        else if (text.substr(length).starts_with(ideographicSpace))
            length += ideographicSpace.size();
        else
            break;
    }
    return length;
}

/// What stays of a run of trim-set characters that lies between two other characters: its last line break,
/// unless the run goes on behind that break or an empty line ends there.
std::string_view keptOfInnerRun(std::string_view run)
{
    const auto lastBreak = run.rfind('\n');
    if (lastBreak == run.npos)
        return run;
    // Only the byte just before the last break is looked at: "\n\n" leaves nothing, while "\n \n"
    // leaves one break.
    const bool endsEmptyLine = lastBreak > 0 && run[lastBreak - 1] == '\n';
    return endsEmptyLine ? "" : "\n";
}

int characterCount(std::string_view text)
{
    // Continuation bytes have the form 10xxxxxx; counting the others counts code points. A kana
    // followed by "a" is 4 bytes but counts as 2.
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string threeByteUtf8(int code)
{
    // Spreads 4, 6 and 6 bits over three bytes, which fits codes from 0x800 to 0xFFFF. 0xFF21
    // becomes EF BC A1.
    return {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

} // namespace

bool isNullOrEmpty(std::optional<std::string_view> str)
{
    return !str || str->empty();
}

std::optional<std::string> emptyToNull(std::string_view str)
{
    return str.empty() ? std::nullopt : std::optional<std::string>{str};
}

std::string nullToEmpty(std::optional<std::string_view> str)
{
    return std::string{str.value_or("")};
}

std::vector<std::string> split(std::string_view str, std::string_view delimiter)
{
    std::vector<std::string> pieces;
    // An empty delimiter would be found at 0 forever, so it skips the loop and the text stays one
    // piece. "a,,b" split at the comma gives "a", "" and "b".
    for (std::size_t at = 0; !delimiter.empty() && (at = str.find(delimiter)) != str.npos;) {
        pieces.emplace_back(str.substr(0, at));
        str.remove_prefix(at + delimiter.size());
    }
    pieces.emplace_back(str);
    return pieces;
}

std::string replaceAll(std::string_view str, std::string_view search, std::string_view replace)
{
    std::string result;
    for (const std::string& piece : split(str, search))
        result.append(piece).append(replace);
    // The loop also put a replacement behind the last piece; this cuts it off. split returns at
    // least one piece, so the size cannot drop below zero.
    result.resize(result.size() - replace.size());
    return result;
}

std::string repeat(std::string_view str, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i)
        result += str;
    return result;
}

std::string trim(std::string_view str, bool all)
{
    std::string result;
    while (!str.empty()) {
        // Each turn consumes either a whole run or one ordinary byte. Runs at the very start
        // (result still empty) or reaching the end are dropped; those between characters go
        // through keptOfInnerRun unless all is set. "a \n b" gives "a\nb".
        const std::size_t run = leadingRun(str, trimSet);
        if (run == 0)
            result += str.front();
        else if (!all && !result.empty() && run < str.size())
            result += keptOfInnerRun(str.substr(0, run));
        str.remove_prefix(std::max<std::size_t>(run, 1));
    }
    return result;
}

std::vector<std::string> splitAndTrim(std::string_view str, std::string_view delimiter, bool all)
{
    auto pieces = split(str, delimiter);
    for (std::string& piece : pieces)
        piece = trim(piece, all);
    return pieces;
}

std::string trimLineBreaks(std::string_view str)
{
    constexpr std::string_view set = " \n\r";
    str.remove_prefix(leadingRun(str, set));
    while (!str.empty()) {
        if (set.find(str.back()) != set.npos)
            str.remove_suffix(1);
        else if (str.ends_with(ideographicSpace))
            str.remove_suffix(ideographicSpace.size());
        else
            break;
    }
    return std::string{str};
}

std::string normalizeCRLF(std::string_view str, std::string_view replace)
{
    std::string result{str};
    // The pairs come first so that CR LF yields one replacement instead of two. Each pass works on
    // the result of the one before.
    for (const std::string_view lineBreak : {"\r\n", "\n\r", "\r", "\n"})
        result = replaceAll(result, lineBreak, replace);
    return result;
}

std::string halfToFull(std::string_view src)
{
    // The distance from an ASCII character to its full-width form: "!" is 0x21 and its wide form
    // 0xFF01.
    constexpr int fullWidthOffset = 0xFEE0;
    std::string result;
    // Bytes of multi-byte characters match none of the ASCII cases and are copied unchanged.
    for (const char c : src) {
        if (c == ' ')
            result += ideographicSpace;
        else if (c == '\\')
            result += "\uFFE5";
        else if (c >= '!' && c <= '~' && c != '.')
            result += threeByteUtf8(c + fullWidthOffset);
        else
            result += c;
    }
    return result;
}

std::string padding(std::string_view str, int digit, std::string_view pad)
{
    std::string result{str};
    // The pad goes in whole, so a longer one can overshoot: "7" padded to 4 with "ab" gives
    // "abab7". An empty pad would never reach the length and is skipped.
    while (!pad.empty() && characterCount(result) < digit)
        result.insert(0, pad);
    return result;
}

std::string zeroPadding(std::int64_t val, int digit)
{
    return padding(std::to_string(val), digit, "0");
}

std::string numberFormat(double val)
{
    std::string text = Number::toText(val);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Without a fraction the search finds nothing, and min turns that into the length of the text.
    // For "NaN" the end is 0, so no comma is set.
    const std::size_t end = std::min(text.find_first_not_of("0123456789", firstDigit), text.size());
    // Going from the back keeps the positions still to come valid: 1234567 gets its commas at 4
    // and then at 1. Counting from firstDigit keeps "-123" from becoming "-,123".
    for (std::size_t at = end; at > firstDigit + 3; at -= 3)
        text.insert(at - 3, ",");
    return text;
}

std::string dateFormat(const System& system, std::chrono::system_clock::time_point date,
                       std::string_view format)
{
    return system.formatDate(date, format, "ja-JP");
}

std::string secToTimeString(int sec, std::string_view delimiter, bool useHour, bool useSec)
{
    std::string text;
    if (useHour)
        text.append(zeroPadding(sec / 3600, 2)).append(delimiter);
    // Minutes wrap at 60 even when the hours are left out, so 3725 without hours gives "02:05".
    text += zeroPadding(sec / 60 % 60, 2);
    if (useSec)
        text.append(delimiter).append(zeroPadding(sec % 60, 2));
    return text;
}

std::string numToAlphabetFormat(double value)
{
    char unit = 'A';
    // Stops at "Z" however large the value still is. 1500000 takes two steps and arrives at 1.5
    // with "C".
    for (; value / 1000 >= 1 && unit < 'Z'; ++unit)
        value /= 1000;
    // Cuts to two decimals instead of letting the format round up: 1999 shows as "1.99B", not
    // "2.00B".
    value = std::floor(value * 100) / 100;
    return fmt::format("{:.2f}{}", value > 999 ? 999.99 : value, unit);
}

std::uint32_t colorToUint(std::string_view code)
{
    std::string number{code};
    // The prefix makes Number::parse read hexadecimal. A code with neither "#" nor "0x" is read as
    // decimal.
    if (const auto hash = number.find('#'); hash != number.npos)
        number.replace(hash, 1, "0x");
    return Number::toUint(Number::parse(number));
}

std::string uintToColor(std::uint32_t val)
{
    // Six digits are the minimum, not a limit: 0xff000000 gives "#ff000000".
    return fmt::format("#{:06x}", val);
}

std::string format(std::optional<std::string_view> str, const std::vector<std::string>& params)
{
    std::string text = nullToEmpty(str);
    // Doubled braces print as one, so the search text is "{0}" for the first parameter. Later
    // passes see values already filled in: a "{1}" inside parameter 0 is replaced as well.
    for (std::size_t i = 0; i < params.size(); ++i)
        text = replaceAll(text, fmt::format("{{{}}}", i), params[i]);
    return text;
}

} // namespace sorabi::Str
