#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorabi {
class System;
}

/// Operations on UTF-8 texts.
namespace sorabi::Str {

inline constexpr std::string_view VERSION = "1.1.0";

bool isNullOrEmpty(std::optional<std::string_view> str);
std::optional<std::string> emptyToNull(std::string_view str);
std::string nullToEmpty(std::optional<std::string_view> str);

/// An empty search text replaces nothing.
std::string replaceAll(std::string_view str, std::string_view search, std::string_view replace);
std::string repeat(std::string_view str, int count);
/// Empty pieces stay, so there is always at least one.
std::vector<std::string> split(std::string_view str, std::string_view delimiter);

/// Removes white space, ideographic spaces and vertical bars: everywhere with `all`, else at both ends of
/// the text and of each LF-separated line. Line breaks are white space too, so an empty line takes the breaks
/// around it along.
std::string trim(std::string_view str, bool all = false);
std::vector<std::string> splitAndTrim(std::string_view str, std::string_view delimiter = ",",
                                      bool all = false);
/// Removes blanks, ideographic spaces and line breaks, but not tabs, from both ends.
std::string trimLineBreaks(std::string_view str);
/// Replaces CR LF, then LF CR, then CR, then LF.
std::string normalizeCRLF(std::string_view str, std::string_view replace = "\n");

/// ASCII to its full-width forms; the full stop stays and the backslash becomes a yen sign.
std::string halfToFull(std::string_view src);
/// Pads in front to at least `digit` characters; never cuts.
std::string padding(std::string_view str, int digit, std::string_view pad = " ");
std::string zeroPadding(std::int64_t val, int digit);

/// 1234.5678 gives "1,234.5678".
std::string numberFormat(double val);
/// The local date and time in Japanese, by a Unicode date-format pattern.
std::string dateFormat(const System& system, std::chrono::system_clock::time_point date,
                       std::string_view format = "yyyy-MM-dd HH:mm:ss");
/// 3725 gives "01:02:05".
std::string secToTimeString(int sec, std::string_view delimiter = ":", bool useHour = true,
                            bool useSec = true);
/// A letter for each power of a thousand: 500 gives "500.00A", 1500 "1.50B".
std::string numToAlphabetFormat(double value);

/// "#FF8000" gives 0xFF8000; a text that is no number gives 0.
std::uint32_t colorToUint(std::string_view code);
std::string uintToColor(std::uint32_t val);

/// Fills "{0}", "{1}" and so on, one after another.
std::string format(std::optional<std::string_view> str, const std::vector<std::string>& params);

} // namespace sorabi::Str
