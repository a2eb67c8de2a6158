/*
 * Pins down the exact results of the text, number, table, Base64 and random helpers, mostly as
 * tables of input and expected output. Several helpers look alike but differ at the edges, in what
 * counts as blank, where a sign goes or what happens to text that is too long, so callers can't
 * swap one for another.
 */
#include "base/Base64.h"
#include "base/Color.h"
#include "base/MyUtil.h"
#include "base/Random.h"
#include "base/SaveValue.h"
#include "base/Str.h"

#include <gtest/gtest.h>

#include <set>

namespace sorabi {
namespace {

struct Case {
    std::string actual;
    std::string expected;
};

void expectAll(std::initializer_list<Case> cases)
{
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Str, TrimsTheEndsOfTheTextAndOfItsLines)
{
    // Str::trim also strips wide spaces and a bar from the ends, and drops a break directly
    // followed by another; with true it joins the lines. trimLineBreaks stops at a tab, and
    // MyUtil::trim keeps wide spaces. normalizeCRLF makes one break of a pair in either order.
    expectAll({
        {Str::trim("  a b  "), "a b"},
        {Str::trim("\u3000あ\u3000\t|"), "あ"},
        {Str::trim("a \n b"), "a\nb"},
        {Str::trim("a\n\nb"), "ab"},
        {Str::trim("a\n \nb"), "a\nb"},
        {Str::trim(" a |\u3000b\n", true), "ab"},
        {Str::trimLineBreaks("\r\n\u3000\ta\t \u3000\n"), "\ta\t"},
        {MyUtil::trim(" \u3000a\u3000\r\n"), "\u3000a\u3000"},
        {Str::normalizeCRLF("a\r\nb\n\rc\rd\ne\r\n\rf"), "a\nb\nc\nd\ne\nf"},
    });
    EXPECT_EQ(Str::splitAndTrim(" a ,,b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(Str, IsNullOrEmptyMeansWhatItSays)
{
    EXPECT_TRUE(Str::isNullOrEmpty(std::nullopt));
    EXPECT_TRUE(Str::isNullOrEmpty(""));
    EXPECT_FALSE(Str::isNullOrEmpty("abc"));
}

TEST(Str, GroupsOnlyTheWholeDigitsOfANumber)
{
    // Digits after the point are never grouped. The Japanese form groups by four and keeps zeros,
    // so 10000 becomes 1万0000. 1e16 needs a unit beyond 兆 and stops at the largest number that can
    // be written.
    expectAll({
        {Str::numberFormat(999), "999"},
        {Str::numberFormat(-123456), "-123,456"},
        {Str::numberFormat(1234567), "1,234,567"},
        {Str::numberFormat(1234.5678), "1,234.5678"},
        {MyUtil::numberFormatJP(10000), "1万0000"},
        {MyUtil::numberFormatJP(123456789), "1億2345万6789"},
        {MyUtil::numberFormatJP(-1234), "-1234"},
        {MyUtil::numberFormatJP(-12345.25), "-1万2345.25"},
        {MyUtil::numberFormatJP(1e16), "9999兆9999億9999万9999"},
    });
}

TEST(Str, Formats)
{
    // zeroPadding counts the sign as a character and leaves long numbers whole; formatZero pads
    // behind the sign and cuts to the last digits. In the alphabet format each letter is a factor
    // of 1000, so 1234567 is 1.23C, and Z is the last. format fills its places in turn, so a "{1}"
    // that was inserted for {0} is filled as well.
    expectAll({
        {Str::zeroPadding(1234, 3), "1234"},
        {Str::zeroPadding(-5, 3), "0-5"},
        {Str::padding("あ", 3, "＊"), "＊＊あ"},
        {MyUtil::formatZero(12345, 3), "345"},
        {MyUtil::formatZero(-7.5, 3), "-007.5"},
        {Str::secToTimeString(360000), "100:00:00"},
        {Str::secToTimeString(3725, ":", false), "02:05"},
        {MyUtil::secToArray(-1)[2], "00"},
        {Str::numToAlphabetFormat(0), "0.00A"},
        {Str::numToAlphabetFormat(1234567), "1.23C"},
        {Str::numToAlphabetFormat(999.5), "999.99A"},
        {Str::numToAlphabetFormat(1e100), "999.99Z"},
        {Str::numToAlphabetFormat(-5000), "-5000.00A"},
        {Str::halfToFull("A~ .\\あ"), "Ａ～\u3000.￥あ"},
        {MyUtil::Han2Zen("第19a"), "第１９a"},
        {Str::format("{0}-{1}", {"{1}", "b"}), "b-b"},
        {Str::replaceAll("aaa", "aa", "xyz"), "xyza"},
        {Color::HexToCode(Color::CodeToHex("#FF8000")), "#ff8000"},
        {Color::HexToCode(Color::CodeToHex("FF8000")), "#000000"},
    });
}

TEST(MyUtil, ATableEndsAtAnEmptyLineAndARowAtAnEmptyCell)
{
    using MyUtil::Table;
    EXPECT_EQ(MyUtil::textFieldToArrayArray("", "\t"), Table{});
    // The empty cell after "a" ends the first row, so "b" is lost. The second row loses its
    // leading tab and trailing blank, and the empty line ends the table before "e".
    EXPECT_EQ(MyUtil::textFieldToArrayArray("a\t\tb\r\n\tc\td \n\ne", "\t", 0, 0),
              (Table{{"a"}, {"c", "d"}}));
    // Without start indexes, rows and columns count from 1, so row 0 and cell 0 are blank fillers.
    EXPECT_EQ(MyUtil::textFieldToArrayArray("a,b", ","), (Table{{}, {"", "a", "b"}}));
    EXPECT_EQ(MyUtil::textFieldToArray("a,,b", ",", 0), (MyUtil::Row{"a", "", "b"}));
}

TEST(SaveValue, AnyTextConvertsToAnInteger)
{
    // The whole text has to be a number, otherwise the result is 0. Fractions are cut towards
    // zero, and large values wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1.
    const std::pair<const char*, int> cases[] = {
        {" 12 ", 12}, {"-3.9", -3}, {"0x1F", 31}, {"1e3", 1000}, {"4294967297", 1}, {"", 0},
        {"12a", 0},   {"--1", 0},   {"inf", 0},   {"1e999", 0},  {"Infinity", 0},   {"0x", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(SaveValue{text}.toInt(), expected) << text;
    EXPECT_EQ(SaveValue{std::int64_t{1'766'000'000'000}}.toText(), "1766000000000");
}

TEST(Base64, RoundTripsAndRefusesEverythingElse)
{
    expectAll({{Base64::encode("f"), "Zg=="},
               {Base64::encode("fo"), "Zm8="},
               {Base64::encode("\xfb\xff\xfe"), "+//+"}});
    std::string bytes;
    // The text grows by one byte per round, so lengths 0 to 255 run through all three padding
    // cases.
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(Base64::decode(Base64::encode(bytes)), bytes);
        bytes += static_cast<char>(byte);
    }
    // A length divisible by four is not enough. In "Zh==" the h leaves set bits that belong to no
    // byte, and padding in the middle, blanks, line breaks and the - and _ alphabet are refused
    // too.
    for (const char* junk : {"Zg", "Zg=", "Z===", "====", "Zh==", "Zg==Zg==", "Zm 8", "Zm9v\r\n\r\n", "-__-"})
        EXPECT_EQ(Base64::decode(junk), std::nullopt) << junk;
}

TEST(Random, RangesIncludeBothEnds)
{
    Random random{1};
    std::set<int> seen;
    bool upperHalfSeen = false;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.range(-2, 3));
        // The full range has 2^32 values, a count that would wrap to 0 in 32 bits. On the next
        // line the bounds are reversed, and the result must still not fall below the first.
        upperHalfSeen |= random.rangeUint(0, 0xFFFFFFFF) > 0x7FFFFFFF;
        EXPECT_GE(random.rangeNumber(5, 1), 5);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2, 3}));
    EXPECT_TRUE(upperHalfSeen);
}

} // namespace
} // namespace sorabi
