/*
 * Splits script files into blocks, lines, statements and words, and turns words into numbers,
 * points and colours. readBlocks cuts a file at its unindented headings and keeps each block's
 * text. Block::heading and Block::body split that text anew at each call, giving Words that start
 * unread. A Words is a cursor over one statement: reading moves it forward, peeking does not, and
 * input that does not fit is reported through fail.
 */
#include "runtime/assets/Script.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <utility>

namespace sorabi {
namespace {

template <class T, class... Base>
std::optional<T> parse(std::string_view text, Base... base)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The whole text has to be used up, so "12px" and an empty text give nothing, as does a number
    // too large for the type.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{value} : std::nullopt;
}

bool isBlank(char c)
{
    // Files are read in binary, so the carriage return of a Windows line ending arrives here and
    // is skipped as a blank.
    return c == ' ' || c == '\t' || c == '\r';
}

bool startsComment(std::string_view text)
{
    // The blank after the sign tells a comment from a colour: "# fff" is a comment, "#fff" a word.
    return text.starts_with('#') && (text.size() == 1 || isBlank(text[1]));
}

/// Adds the statements of `text` to `line`. Returns true when it ends in a semicolon, and so goes on below.
bool readStatements(std::string_view text, const SourceLine& where, Line& line)
{
    std::vector<std::string> words;
    const auto endStatement = [&] {
        // Empty statements are skipped, so a Words made here has at least one word, which
        // Words::word relies on for its message.
        if (!words.empty())
            line.emplace_back(where, std::exchange(words, {}));
    };
    while (!text.empty() && !startsComment(text)) {
        std::size_t length = 1;
        if (text.front() == ';') {
            endStatement();
        } else if (text.front() == '"') {
            const auto close = text.find('"', 1);
            if (close == text.npos)
                throw AssetError(where, "a quotation mark is not closed");
            // The quotation marks are dropped, and blanks, semicolons and comment signs between
            // them are kept. A pair with nothing inside still gives a word, an empty one.
            words.emplace_back(text.substr(1, close - 1));
            length = close + 1;
        } else if (!isBlank(text.front())) {
            length = std::min(text.find_first_of(" \t\r;"), text.size());
            words.emplace_back(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    // Must be taken before endStatement empties the words. It is also true for a blank or comment
    // row, so such a row does not break up a line that goes on.
    const bool goesOn = words.empty();
    endStatement();
    return goesOn;
}

Words readHeading(std::string_view text, const SourceLine& where)
{
    Line line;
    readStatements(text.substr(0, text.find('\n')), where, line);
    if (line.size() != 1)
        throw AssetError(where, "expected a heading such as \"clip NAME FRAMES\"");
    return line.front();
}

} // namespace

void Words::expectEnd() const
{
    if (!done())
        fail(fmt::format("unexpected \"{}\"", peek()));
}

std::string_view Words::peek(std::size_t ahead) const
{
    // Past the end this is an empty view, so callers can compare without checking first. A quoted
    // empty word looks the same, which is why accept asks done as well.
    return next_ + ahead < words_.size() ? words_[next_ + ahead] : std::string_view{};
}

bool Words::nextIsNumber() const
{
    // Looks at the first character alone: "1,5:" and "3-7" count as numbers here, and are checked
    // when they are read.
    return peek().find_first_of("-.0123456789") == 0;
}

bool Words::accept(std::string_view word)
{
    const bool matches = !done() && peek() == word;
    next_ += matches;
    return matches;
}

void Words::expect(std::string_view word)
{
    if (!accept(word))
        fail(fmt::format("expected \"{}\"", word));
}

std::string Words::word()
{
    if (done())
        fail(fmt::format("something is missing after \"{}\"", words_.back()));
    return words_[next_++];
}

std::vector<double> Words::numbers(std::size_t least, std::size_t most)
{
    const std::string text = word();
    std::vector<double> values;
    // The numbers form one word without blanks: "3,4" is read as two, but "3, 4" fails on the
    // empty piece after the comma. A piece that cannot be read becomes NAN, so the test below
    // catches it together with infinities.
    for (const std::string& piece : split(text, ','))
        values.push_back(parse<double>(piece).value_or(NAN));
    if (values.size() < least || values.size() > most ||
        !std::ranges::all_of(values, [](double value) { return std::isfinite(value); }))
        fail(fmt::format("expected {}, not \"{}\"",
                         least == 1 ? "a number" : fmt::format("{} numbers", least), text));
    return values;
}

Point Words::point()
{
    const auto values = numbers(2, 2);
    return {values[0], values[1]};
}

Size Words::size()
{
    const auto [width, height] = point();
    return {width, height};
}

Point Words::pair()
{
    const auto values = numbers(1, 2);
    // A single number stands for both: "2" gives 2 and 2.
    return {values.front(), values.back()};
}

Rect Words::rect()
{
    const auto values = numbers(4, 4);
    return {values[0], values[1], values[2], values[3]};
}

int Words::toInteger(std::string_view text) const
{
    if (const auto value = parse<int>(text))
        return *value;
    fail(fmt::format("expected a whole number, not \"{}\"", text));
}

Argb Words::toColor(std::string_view text) const
{
    std::string digits(text.starts_with('#') ? text.substr(1) : "");
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "ff";
    // "#f80" grows to "ff8800ff", with full opacity last. Rotating by 8 bits brings the opacity to
    // the front: 0xffff8800. The length is tested because a shorter text such as "12345" would
    // also parse.
    if (const auto rgba = parse<Argb>(digits, 16); rgba && digits.size() == 8)
        return std::rotr(*rgba, 8);
    fail(fmt::format("expected a colour, not \"{}\"", text));
}

Words Block::heading() const
{
    Words words = readHeading(text, where);
    words.expect(kind);
    words.expect(name);
    return words;
}

std::vector<Line> Block::body() const
{
    std::vector<Line> lines;
    Line line;
    const auto rows = split(text, '\n');
    // Row 0 is the heading. Adding the row to the heading's number makes errors name the row in
    // the file.
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const bool goesOn = readStatements(rows[row], {where.file, where.number + int(row)}, line);
        // A line held open by a semicolon still ends with the block's last row.
        if (!line.empty() && (!goesOn || row + 1 == rows.size()))
            lines.push_back(std::exchange(line, {}));
    }
    return lines;
}

std::vector<Block> readBlocks(const std::filesystem::path& file, const std::string& displayName)
{
    std::vector<Block> blocks;
    SourceLine where{displayName};
    for (const std::string& row : split(readTextFile(file), '\n')) {
        ++where.number;
        const auto start = row.find_first_not_of(" \t\r");
        // Two characters are enough to recognise a comment.
        const bool hasWords = start != row.npos && !startsComment(row.substr(start, 2));
        if (hasWords && start == 0) {
            Words heading = readHeading(row, where);
            blocks.push_back({heading.word(), heading.word(), where, row});
        } else if (!blocks.empty()) {
            // Blank and comment rows are kept too, because body works out row numbers by counting
            // them.
            blocks.back().text.append("\n").append(row);
        } else if (hasWords) {
            throw AssetError(where, "this line has no heading above it");
        }
    }
    return blocks;
}

std::string readTextFile(const std::filesystem::path& file)
{
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw AssetError("cannot read " + file.string());
    // An empty file gives an empty text, not an error.
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // There is at least one piece, even for an empty text, so callers can use front and back.
    // Empty pieces are kept: "1,,2" gives three.
    pieces.emplace_back(text);
    return pieces;
}

} // namespace sorabi
