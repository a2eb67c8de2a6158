#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sorabi {
class Random;
class System;
} // namespace sorabi

/// The game's own utilities for texts and numbers. Those for pictures are in MyUtilDisplay.h.
namespace sorabi::MyUtil {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

/// Splits a text into rows at line breaks and into cells at `kugiri`. The table ends at its first empty line
/// and a row at its first empty cell. Rows start at index `pos1` and cells at `pos2`, behind empty ones.
Table textFieldToArrayArray(std::string_view text, std::string_view kugiri, std::size_t pos1 = 1,
                            std::size_t pos2 = 1);
/// One row, likewise; with `pos` 0 its empty cells stay.
Row textFieldToArray(std::string_view text, std::string_view kugiri, std::size_t pos = 1);

/// From nMin to nMax, both included.
int xGetRandom(Random& random, int nMin, int nMax);
bool checkJP(const System& system);

/// Removes blanks and line breaks, but neither tabs nor ideographic spaces, from both ends.
std::string trim(std::string_view str);
/// Pads and also cuts the whole part to `keta` digits: 7 gives "007" and 12345 "345".
std::string formatZero(double n, int keta);
std::string numberFormat(double n);
/// 123456789 gives "1億2345万6789".
std::string numberFormatJP(double n);
/// Digits to their full-width forms.
std::string Han2Zen(std::string_view str);
/// Hours, minutes and seconds, each of at least two digits.
std::array<std::string, 3> secToArray(int seconds);
/// 0 when `prevTime` lies before 1970 or in the future.
std::chrono::milliseconds getElapsedTime(std::chrono::system_clock::time_point prevTime,
                                         std::chrono::system_clock::time_point now);

} // namespace sorabi::MyUtil
