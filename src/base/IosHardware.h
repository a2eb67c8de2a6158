/*
 * Declares the lookup from a machine identifier to a model name, the two questions about that
 * model's screen cutout, and the names themselves. The names are the common currency: `find()`
 * returns one, and the cutout questions expect one. They view string literals, so a returned name
 * stays valid for the whole run and can be kept without a copy.
 */
#pragma once

#include <string_view>

/// The iOS device models, and the shape of their screens.
namespace sorabi::IosHardware {

/// The model of a machine identifier such as "iPhone14,7"; `Unknown` for one that is not listed.
std::string_view find(std::string_view identifier);
// Takes a name as returned by `find()`, not a machine identifier. It is also true for models with
// a Dynamic Island, so ask `hasDynamicIsland()` first where the two need different layouts.
bool hasNotch(std::string_view model);
// Whenever this is true, `hasNotch()` is true too. An unlisted name gives false.
bool hasDynamicIsland(std::string_view model);

// An ordinary text rather than an empty one, so it can be printed or compared like a model name.
// It stands for no row of the table, and both cutout questions answer false for it.
inline constexpr std::string_view Unknown = "unknown";

// The texts are all lower case, unlike the constants' names, and comparison is case-sensitive; use
// the constants rather than typing the texts.
inline constexpr std::string_view iPhone_16_Pro_Max = "iphone_16_pro_max";
inline constexpr std::string_view iPhone_16_Pro = "iphone_16_pro";
inline constexpr std::string_view iPhone_16_Plus = "iphone_16_plus";
inline constexpr std::string_view iPhone_16 = "iphone_16";
inline constexpr std::string_view iPhone_15_Pro_Max = "iphone_15_pro_max";
inline constexpr std::string_view iPhone_15_Pro = "iphone_15_pro";
inline constexpr std::string_view iPhone_15_Plus = "iphone_15_plus";
inline constexpr std::string_view iPhone_15 = "iphone_15";
inline constexpr std::string_view iPhone_14_Pro_Max = "iphone_14_pro_max";
inline constexpr std::string_view iPhone_14_Pro = "iphone_14_pro";
inline constexpr std::string_view iPhone_14_Plus = "iphone_14_plus";
// This text is also the beginning of "iphone_14_plus" and "iphone_14_pro", so models must be
// compared as a whole and not by prefix.
inline constexpr std::string_view iPhone_14 = "iphone_14";
inline constexpr std::string_view iPhone_SE_3rd = "iphone_se_3rd";
inline constexpr std::string_view iPhone_13_Pro_Max = "iphone_13_pro_max";
inline constexpr std::string_view iPhone_13_Pro = "iphone_13_pro";
inline constexpr std::string_view iPhone_13_mini = "iphone_13_mini";
inline constexpr std::string_view iPhone_13 = "iphone_13";
inline constexpr std::string_view iPhone_12_Pro_Max = "iphone_12_pro_max";
inline constexpr std::string_view iPhone_12_Pro = "iphone_12_pro";
inline constexpr std::string_view iPhone_12_mini = "iphone_12_mini";
inline constexpr std::string_view iPhone_12 = "iphone_12";
inline constexpr std::string_view iPhone_SE_2nd = "iphone_se_2nd";
inline constexpr std::string_view iPhone_11_Pro_Max = "iphone_11_pro_max";
inline constexpr std::string_view iPhone_11_Pro = "iphone_11_pro";
inline constexpr std::string_view iPhone_11 = "iphone_11";
inline constexpr std::string_view iPhone_XR = "iphone_xr";
// One name can cover several identifiers: "iPhone11,6" and "iPhone11,4" both lead here, so the
// name does not tell such variants apart.
inline constexpr std::string_view iPhone_XS_Max = "iphone_xs_max";
inline constexpr std::string_view iPhone_XS = "iphone_xs";
inline constexpr std::string_view iPhone_X = "iphone_x";
inline constexpr std::string_view iPhone_8_Plus = "iphone_8_plus";
inline constexpr std::string_view iPhone_8 = "iphone_8";
inline constexpr std::string_view iPhone_7_Plus = "iphone_7_plus";
inline constexpr std::string_view iPhone_7 = "iphone_7";
inline constexpr std::string_view iPhone_SE = "iphone_se";
inline constexpr std::string_view iPhone_6s_Plus = "iphone_6s_plus";
inline constexpr std::string_view iPhone_6s = "iphone_6s";
inline constexpr std::string_view iPhone_6_Plus = "iphone_6_plus";
inline constexpr std::string_view iPhone_6 = "iphone_6";
inline constexpr std::string_view iPhone_5s = "iphone_5s";
inline constexpr std::string_view iPhone_5c = "iphone_5c";
inline constexpr std::string_view iPhone_5 = "iphone_5";
inline constexpr std::string_view iPhone_4s = "iphone_4s";
inline constexpr std::string_view iPhone_4 = "iphone_4";
inline constexpr std::string_view iPhone_3GS = "iphone_3gs";
inline constexpr std::string_view iPhone_3G = "iphone_3g";

// A C++ name cannot hold a dot, so 129 here is 12.9 in the text; likewise 105 and 97 further down
// are 10.5 and 9.7.
inline constexpr std::string_view iPad_Pro_129_6th = "ipad_pro_12.9_6th";
inline constexpr std::string_view iPad_Pro_129_5th = "ipad_pro_12.9_5th";
inline constexpr std::string_view iPad_Pro_129_4th = "ipad_pro_12.9_4th";
inline constexpr std::string_view iPad_Pro_129_3rd = "ipad_pro_12.9_3rd";
inline constexpr std::string_view iPad_Pro_129_2nd = "ipad_pro_12.9_2nd";
inline constexpr std::string_view iPad_Pro_129_1st = "ipad_pro_12.9_1st";
inline constexpr std::string_view iPad_Pro_11_4th = "ipad_pro_11_4th";
inline constexpr std::string_view iPad_Pro_11_3rd = "ipad_pro_11_3rd";
inline constexpr std::string_view iPad_Pro_11_2nd = "ipad_pro_11_2nd";
inline constexpr std::string_view iPad_Pro_11_1st = "ipad_pro_11_1st";
inline constexpr std::string_view iPad_Pro_105_1st = "ipad_pro_10.5_1st";
inline constexpr std::string_view iPad_Pro_97_1st = "ipad_pro_9.7_1st";
inline constexpr std::string_view iPad_mini_6th = "ipad_mini_6th";
inline constexpr std::string_view iPad_mini_5th = "ipad_mini_5th";
// The generation's ending is not uniform: this text and the next end in a bare number, while their
// neighbours end in "6th" or "2nd". The same goes for `iPad_Air_2` and `iPad_2`, so a text cannot
// be put together from a family and an ordinal.
inline constexpr std::string_view iPad_mini_4 = "ipad_mini_4";
inline constexpr std::string_view iPad_mini_3 = "ipad_mini_3";
inline constexpr std::string_view iPad_mini_2nd = "ipad_mini_2nd";
inline constexpr std::string_view iPad_mini_1st = "ipad_mini_1st";
inline constexpr std::string_view iPad_Air_5th = "ipad_air_5th";
inline constexpr std::string_view iPad_Air_4th = "ipad_air_4th";
inline constexpr std::string_view iPad_Air_3rd = "ipad_air_3rd";
inline constexpr std::string_view iPad_Air_2 = "ipad_air_2";
inline constexpr std::string_view iPad_Air_1st = "ipad_air_1st";
inline constexpr std::string_view iPad_10th = "ipad_10th";
inline constexpr std::string_view iPad_9th = "ipad_9th";
inline constexpr std::string_view iPad_8th = "ipad_8th";
inline constexpr std::string_view iPad_7th = "ipad_7th";
inline constexpr std::string_view iPad_6th = "ipad_6th";
inline constexpr std::string_view iPad_5th = "ipad_5th";
inline constexpr std::string_view iPad_4th = "ipad_4th";
inline constexpr std::string_view iPad_3rd = "ipad_3rd";
inline constexpr std::string_view iPad_2 = "ipad_2";
inline constexpr std::string_view iPad_1st = "ipad_1st";

} // namespace sorabi::IosHardware
