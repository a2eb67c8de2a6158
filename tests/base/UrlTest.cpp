/*
 * Checks how addresses are split, built and decoded, with the inputs where a simple text search
 * would pick the wrong host or lose a character.
 */
#include "base/Url.h"

#include <gtest/gtest.h>

namespace sorabi {
namespace {

TEST(Url, TheHostIsTheOneThatABrowserWouldGoTo)
{
    // A name before @ is not the host, a backslash ends the host like a slash, and so do ? and #.
    // The port is dropped, while IPv6 brackets stay. An empty host still parses.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTPS://Ads.Example:8443/a?b#c", "ads.example"},
        {"https://ads.example@evil.example/", "evil.example"},
        {"https://evil.example\\@ads.example/", "evil.example"},
        {"https://evil.example?next=https://ads.example/", "evil.example"},
        {"https://evil.example#@ads.example", "evil.example"},
        {"https://[::1]:443/", "[::1]"},
        {"https:///api_v1/review.php", ""},
    };
    for (const auto& [url, host] : cases)
        EXPECT_EQ(Url::parse(url).value().host, host) << url;
}

TEST(Url, FormsSurviveEveryCharacter)
{
    EXPECT_EQ(Url::https("h", "/p", {{"a", "1&b=2 +%"}, {"n", "ソ"}}),
              "https://h/p?a=1%26b%3D2%20%2B%25&n=%E3%82%BD");
    // Building writes a space as %20, but decoding also takes + for one, as well as lower-case hex
    // digits and an empty leading pair. A % needs two hex digits after it, so "%-1" fails although
    // a number parser might accept the sign.
    EXPECT_EQ(Url::decodeForm("&a=1%26b%3d2+%2B&empty="), (Url::FieldMap{{"a", "1&b=2 +"}, {"empty", ""}}));
    for (const char* broken : {"<html>", "a=%", "a=%4", "a=%zz", "a=%-1"})
        EXPECT_EQ(Url::decodeForm(broken), std::nullopt) << broken;
}

} // namespace
} // namespace sorabi
