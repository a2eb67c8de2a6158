/*
 * Takes addresses and form texts apart and puts them together. parse works from left to right:
 * each takeUntil shortens the same view, so scheme, host, path and query must be read in that
 * order. encodeForm and decodeForm are counterparts, though the decoder also reads "+" as a blank,
 * which the encoder writes as "%20". Malformed input gives nullopt rather than a partial result.
 */
#include "base/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace sorabi::Url {
namespace {

bool isAlphanumeric(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The parameter is unsigned on purpose: as a negative char, a UTF-8 byte would count as below
// 0x20.
bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

std::string lowerCase(std::string_view text)
{
    std::string lower{text};
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

/// Removes and returns everything before the first of the delimiters.
std::string_view takeUntil(std::string_view& text, std::string_view delimiters)
{
    // Without a delimiter this takes the whole text. A delimiter that is found stays at the front,
    // so the caller can see which one it was.
    const std::string_view head = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(head.size());
    return head;
}

std::string_view hostOf(std::string_view authority)
{
    // User information ends at the last "@", and a port is cut further down: "a:b@c:80" gives "c".
    if (const auto at = authority.rfind('@'); at != authority.npos)
        authority.remove_prefix(at + 1);
    // An IPv6 address contains colons itself, so it ends at its bracket. If the bracket is
    // missing, npos + 1 wraps to 0 and the host is empty, which isWebLink refuses.
    if (authority.starts_with('['))
        return authority.substr(0, authority.find(']') + 1);
    return takeUntil(authority, ":");
}

std::optional<std::string> percentDecode(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        // Both digits must have been read: "%41" gives "A", while "%4" at the end of the text or
        // "%4G" stops after one and fails.
        if (end - digits.data() != 2)
            return std::nullopt;
        plain += static_cast<char>(byte);
        i += 2;
    }
    return plain;
}

} // namespace

std::optional<Parts> parse(std::string_view url)
{
    constexpr std::string_view separator = "://";
    // Browsers drop tabs and line breaks from an address and could arrive at other parts than this
    // function does.
    if (std::ranges::any_of(url, isControl))
        return std::nullopt;
    const std::string_view scheme = takeUntil(url, ":/?#");
    if (scheme.empty() || !url.starts_with(separator))
        return std::nullopt;
    url.remove_prefix(separator.size());

    Parts parts;
    parts.scheme = lowerCase(scheme);
    // Browsers read a backslash as a slash, so it ends the host here too.
    parts.host = lowerCase(hostOf(takeUntil(url, "/\\?#")));
    parts.path = takeUntil(url, "?#");
    // A fragment stays behind in the view and is ignored.
    if (url.starts_with('?'))
        parts.query = takeUntil(url, "#").substr(1);
    return parts;
}

bool isWebLink(std::string_view url)
{
    const auto parts = parse(url);
    return parts && (parts->scheme == "http" || parts->scheme == "https") && !parts->host.empty();
}

std::string https(std::string_view host, std::string_view path, const Fields& query)
{
    // Host and path go in as they are; only the query is encoded.
    return fmt::format("https://{}{}{}{}", host, path, query.empty() ? "" : "?", encodeForm(query));
}

std::string percentEncode(std::string_view text)
{
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (isAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // The cast keeps bytes above 0x7F from being formatted as negative numbers: 0xE3 gives
            // "%E3".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string encodeForm(const Fields& fields)
{
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty())
            form += '&';
        form += percentEncode(name) + '=' + percentEncode(value);
    }
    return form;
}

std::optional<FieldMap> decodeForm(std::string_view text)
{
    FieldMap fields;
    while (!text.empty()) {
        const std::string_view pair = takeUntil(text, "&");
        if (!text.empty())
            text.remove_prefix(1);
        // Doubled or trailing separators are tolerated: "a=1&&b=2" gives two fields.
        if (pair.empty())
            continue;

        // The split comes before decoding, so an encoded "=" or "&" stays part of its field. Only
        // the first "=" divides: "a=b=c" gives "a" the value "b=c".
        const auto equals = pair.find('=');
        if (equals == pair.npos)
            return std::nullopt;
        auto name = percentDecode(pair.substr(0, equals));
        auto value = percentDecode(pair.substr(equals + 1));
        if (!name || !value)
            return std::nullopt;
        // When a name is repeated, the last value wins.
        fields[std::move(*name)] = std::move(*value);
    }
    return fields;
}

} // namespace sorabi::Url
