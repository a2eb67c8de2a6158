/*
 * Converts between bytes and text by shifting them through a bit buffer, eight bits on one side
 * and six on the other. Decoding is strict, so each byte string has exactly one accepted text.
 */
#include "base/Base64.h"

#include <cstdint>

namespace sorabi::Base64 {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string encode(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        // Bits already written stay in the buffer; the mask hides them.
        for (held += 8; held >= 6; held -= 6)
            text += alphabet[bits >> (held - 6) & 0x3f];
    }
    // Fills the last group with zero bits: the single byte "A" gives "QQ==".
    if (held > 0)
        text += alphabet[bits << (6 - held) & 0x3f];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    // A third "=" stays in the text and fails the alphabet lookup.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);

    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char letter : text) {
        const auto value = alphabet.find(letter);
        if (value == alphabet.npos)
            return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>(bits >> held);
            bits &= (1u << held) - 1;
        }
    }
    // Left-over bits must be zero, so "QR==" is refused although "QQ==" decodes to "A".
    if (bits != 0)
        return std::nullopt;
    return bytes;
}

} // namespace sorabi::Base64
