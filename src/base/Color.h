/*
 * Names common colours and converts between packed values, components and text codes. The packed
 * value is the common form; the text conversions are left to Str.
 */
#pragma once

#include "base/Str.h"

/// 24-bit colours, 0xRRGGBB.
namespace sorabi::Color {

inline constexpr std::string_view VERSION = "1.0.0";

inline constexpr std::uint32_t WHITE = 0xFFFFFF;
inline constexpr std::uint32_t OLIVE = 0x808000;
inline constexpr std::uint32_t YELLOW = 0xFFFF00;
inline constexpr std::uint32_t FUCHSIA = 0xFF00FF;
inline constexpr std::uint32_t SILVER = 0xC0C0C0;
inline constexpr std::uint32_t AQUA = 0x00FFFF;
inline constexpr std::uint32_t LIME = 0x00FF00;
inline constexpr std::uint32_t RED = 0xFF0000;
inline constexpr std::uint32_t GRAY = 0x808080;
inline constexpr std::uint32_t BLUE = 0x0000FF;
// Half intensity, as in the CSS colour names; full green is LIME.
inline constexpr std::uint32_t GREEN = 0x008000;
inline constexpr std::uint32_t PURPLE = 0x800080;
inline constexpr std::uint32_t BLACK = 0x000000;
inline constexpr std::uint32_t NAVY = 0x000080;
inline constexpr std::uint32_t TEAL = 0x008080;
inline constexpr std::uint32_t MAROON = 0x800000;

struct Rgb {
    std::uint32_t r = 0;
    std::uint32_t g = 0;
    std::uint32_t b = 0;
};

/// A component above 255 spills into its neighbour.
constexpr std::uint32_t RGBToHex(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    // 255, 128, 0 gives 0xFF8000. A green of 256 would set the lowest bit of red.
    return r << 16 | g << 8 | b;
}

constexpr Rgb HexToRGB(std::uint32_t hex)
{
    // The masks drop anything above 24 bits, so 0x80FF8000 also gives 255, 128, 0.
    return {hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF};
}

inline std::uint32_t CodeToHex(std::string_view code)
{
    return Str::colorToUint(code);
}

inline std::string HexToCode(std::uint32_t hex)
{
    return Str::uintToColor(hex);
}

} // namespace sorabi::Color
