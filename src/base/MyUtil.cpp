/*
 * Splits texts into padded rows and tables, and formats numbers, digits and times for display. The
 * two table functions share one row splitter, and the zero-padded and Japanese number formats
 * share `Figure`, which keeps sign and fraction out of the digit handling. No state is kept
 * between calls.
 */
#include "base/MyUtil.h"

#include "base/Number.h"
#include "base/Random.h"
#include "base/Str.h"
#include "platform/System.h"

#include <algorithm>
#include <cmath>

namespace sorabi::MyUtil {
namespace {

Row cellsUpToFirstEmpty(std::string_view line, std::string_view separator, std::size_t firstIndex)
{
    Row cells = Str::split(Str::trim(line), separator);
    // The cut must precede the padding, whose cells are empty too. With "a,b,,c" and a first index
    // of 1, the cells become a, b and then "", a, b.
    cells.erase(std::ranges::find(cells, ""), cells.end());
    cells.insert(cells.begin(), firstIndex, "");
    return cells;
}

/// A number's text in three pieces, so that only its whole digits get grouped or padded.
struct Figure {
    explicit Figure(double number) : sign(number < 0 ? "-" : ""), whole(Number::toText(std::abs(number)))
    {
        // With digits only, the search gives npos, which the minimum turns into the full length.
        // -1234.5 splits into "-", "1234" and ".5".
        const auto end = std::min(whole.find_first_not_of("0123456789"), whole.size());
        rest = whole.substr(end);
        whole.resize(end);
    }

    std::string text() const { return sign + whole + rest; }

    std::string sign;
    std::string whole;
    std::string rest;
};

} // namespace

Table textFieldToArrayArray(std::string_view text, std::string_view kugiri, std::size_t pos1,
                            std::size_t pos2)
{
    // With CR for its line breaks the trim leaves the inner lines alone, and an empty one ends the table.
    const std::string lines = Str::trim(Str::replaceAll(Str::replaceAll(text, "\r\n", "\r"), "\n", "\r"));
    Table table;
    for (const std::string& line : Str::split(lines, "\r")) {
        if (line.empty())
            break;
        table.push_back(cellsUpToFirstEmpty(line, kugiri, pos2));
    }
    // A text without rows gives an empty table, without the leading rows.
    if (!table.empty())
        table.insert(table.begin(), pos1, Row{});
    return table;
}

Row textFieldToArray(std::string_view text, std::string_view kugiri, std::size_t pos)
{
    return pos == 0 ? Str::split(Str::trim(text), kugiri) : cellsUpToFirstEmpty(text, kugiri, pos);
}

int xGetRandom(Random& random, int nMin, int nMax)
{
    return random.range(nMin, nMax);
}

bool checkJP(const System& system)
{
    // Only the exact text "ja" counts; "ja-JP" would not.
    return system.language() == "ja";
}

std::string trim(std::string_view str)
{
    constexpr std::string_view set = " \n\r";
    const auto first = str.find_first_not_of(set);
    // A text of nothing but blanks must end here, since `substr` throws when started at npos.
    return first == str.npos ? "" : std::string{str.substr(first, str.find_last_not_of(set) - first + 1)};
}

std::string formatZero(double n, int keta)
{
    Figure figure{n};
    figure.whole = Str::padding(figure.whole, keta, "0");
    // Padding first ensures at least `keta` digits, so the subtraction cannot wrap. The sign is
    // not counted: -7 with 3 gives "-007".
    figure.whole.erase(0, figure.whole.size() - static_cast<std::size_t>(std::max(keta, 0)));
    return figure.text();
}

std::string numberFormat(double n)
{
    return Str::numberFormat(n);
}

std::string numberFormatJP(double n)
{
    Figure figure{n};
    // Sixteen nines, the largest figure that a counter shows, round up to this as a 64-bit real.
    if (figure.whole == "10000000000000000")
        figure.whole = "9999999999999999";
    // Units go in from the right, so the bytes left of `digitsLeft` are still plain digits. For
    // 123456789 it goes 9, 5, 1: 万 enters at 5, 億 at 1, and the loop stops.
    std::size_t digitsLeft = figure.whole.size();
    for (const char* unit : {"万", "億", "兆", "京", "垓"}) {
        if (digitsLeft <= 4)
            break;
        digitsLeft -= 4;
        figure.whole.insert(digitsLeft, unit);
    }
    return figure.text();
}

std::string Han2Zen(std::string_view str)
{
    std::string result;
    for (const char c : str) {
        const std::string one(1, c);
        // Going byte by byte is fine in UTF-8, where no byte of a multi-byte character falls
        // within '0' to '9'.
        result += c >= '0' && c <= '9' ? Str::halfToFull(one) : one;
    }
    return result;
}

std::array<std::string, 3> secToArray(int seconds)
{
    const auto parts = Str::split(Str::secToTimeString(std::max(seconds, 0)), ":");
    return {parts[0], parts[1], parts[2]};
}

std::chrono::milliseconds getElapsedTime(std::chrono::system_clock::time_point prevTime,
                                         std::chrono::system_clock::time_point now)
{
    if (prevTime.time_since_epoch().count() < 0 || prevTime > now)
        return {};
    // The cast drops fractions: 1.9 ms counts as 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - prevTime);
}

} // namespace sorabi::MyUtil
