/*
 * Splits a script line into words once, in the constructor, then hands them out through a cursor
 * that only moves forward. The number readers go through word(), so a word that turns out
 * ill-formed is used up all the same.
 */
#include "playtest/Words.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>

namespace sorabi::playtest {
namespace {

template <class Number>
std::optional<Number> parse(const std::string& word)
{
    Number value{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end check refuses '12px',
    // and '1.5' as an int. isfinite refuses 'nan' and 'inf', which parse as doubles.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

Words::Words(const std::string& line)
{
    std::istringstream in(line);
    // Blanks are skipped before the peek, so a # counts only where a word begins: 'a#b' stays one
    // word.
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);)
        words_.push_back(word);
}

bool Words::atNumber() const
{
    return !empty() && parse<double>(words_[next_]);
}

std::string Words::word()
{
    if (empty())
        throw Failure("an argument is missing");
    return words_[next_++];
}

double Words::number()
{
    const std::string text = word();
    if (const auto value = parse<double>(text))
        return *value;
    throw Failure(fmt::format("'{}' is no number", text));
}

int Words::count()
{
    const std::string text = word();
    if (const auto value = parse<int>(text); value && *value >= 0)
        return *value;
    throw Failure(fmt::format("'{}' is no whole number of 0 or more", text));
}

bool Words::accept(const std::string& word)
{
    if (empty() || words_[next_] != word)
        return false;
    ++next_;
    return true;
}

void Words::finish() const
{
    if (!empty())
        throw Failure(fmt::format("unexpected '{}'", words_[next_]));
}

} // namespace sorabi::playtest
