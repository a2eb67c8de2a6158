/*
 * Parses the text of a sound recipe and evaluates the curves its layers carry. readLine sorts a
 * line by its first word; readLayer fills a Layer through a table from option names to members,
 * and the member's type picks the assign that reads the value. Order matters: a loop line counts
 * only for the layers below it, and an X: line ends the parsing, as the rest is the score. Errors
 * thrown on the way get their line number in readRecipe.
 */
#include "render_sound/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <variant>

namespace sorabi::render {
namespace {

const std::map<std::string, Source> sources = {
    {"sine", Source::sine},       {"triangle", Source::triangle}, {"square", Source::square},
    {"saw", Source::saw},         {"ticks", Source::ticks},       {"noise", Source::noise},
    {"pink", Source::pink},       {"brown", Source::brown},       {"crackle", Source::crackle},
    {"bubbles", Source::bubbles}, {"ring", Source::ring},         {"play", Source::play},
};

using Option =
    std::variant<double Layer::*, std::optional<double> Layer::*, Curve Layer::*, std::string Layer::*>;
// A new option needs only an entry here, as long as its member has one of the variant's types;
// another type also needs an assign of its own.
const std::map<std::string, Option> options = {
    {"tempo", &Layer::tempo},     {"len", &Layer::len},       {"amp", &Layer::amp},
    {"db", &Layer::db},           {"pulse", &Layer::pulse},   {"depth", &Layer::depth},
    {"flutter", &Layer::flutter}, {"hz", &Layer::hz},         {"bend", &Layer::bend},
    {"vibrato", &Layer::vibrato}, {"wobble", &Layer::wobble}, {"rough", &Layer::rough},
    {"rate", &Layer::rate},       {"drive", &Layer::drive},   {"low", &Layer::low},
    {"high", &Layer::high},       {"band", &Layer::band},     {"body", &Layer::body},
    {"vowel", &Layer::vowel},     {"q", &Layer::q},           {"at", &Layer::at},
    {"times", &Layer::times},     {"every", &Layer::every},   {"step", &Layer::step},
    {"decay", &Layer::decay},     {"vary", &Layer::vary},
};

/// Words that stand for a curve.
const std::map<std::string, Curve> shapes = {
    {"hit", {{1, .62, .38, .23, .13, .07, .035, .012, 0}}},
    {"hold", {{1}}},
    {"fall", {{1, 0}}},
    {"rise", {{0, .2, .55, 1}}},
    {"swell", {{0, .3, .8, 1, .8, .3, 0}}},
    {"puff", {{0, 1, .75, .5, .3, .16, .06, 0}}},
    {"note", {{.3, 1, 1, 1, .95, .9, .85, .7, .4, 0}}},
};

// The result refers into the table, so the table must outlive it; the ones passed here are static.
template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& word)
{
    const auto found = table.find(word);
    if (found == table.end())
        throw std::runtime_error(fmt::format("unknown word '{}'", word));
    return found->second;
}

double toNumber(const std::string& text)
{
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text has to be used up, so '3dB' is an error and not 3. So are an empty text, as
    // in 'db=', and '+3', because from_chars takes no plus sign.
    if (result.ec != std::errc{} || result.ptr != end)
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    return number;
}

void assign(double& field, const std::string& text)
{
    field = toNumber(text);
}

void assign(std::optional<double>& field, const std::string& text)
{
    field = toNumber(text);
}

void assign(std::string& field, const std::string& text)
{
    field = text;
}

void assign(Curve& field, const std::string& text)
{
    if (shapes.contains(text)) {
        field = shapes.at(text);
        return;
    }
    // The list replaces whatever points the field held, so of an option given twice the last one
    // counts. A comma at the very end is ignored, but an empty item in the middle fails in
    // toNumber.
    field.points.clear();
    std::istringstream list(text);
    for (std::string item; std::getline(list, item, ',');)
        field.points.push_back(toNumber(item));
}

// Gives an empty word once the line is used up. readLine takes that for a blank line, and toNumber
// refuses it, so a bare 'loop' is an error.
std::string nextWord(std::istream& words)
{
    std::string word;
    words >> word;
    return word;
}

void checkComplete(const Layer& layer, bool inLoop)
{
    const auto require = [](bool holds, const char* what) {
        if (!holds)
            throw std::runtime_error(fmt::format("the layer needs {}", what));
    };
    const auto isOneOf = [&](std::initializer_list<Source> list) {
        return std::ranges::find(list, layer.source) != list.end();
    };
    using enum Source;
    require(layer.source == play ? !layer.notes.empty() : layer.notes.empty(),
            "both 'play' and notes, or neither");
    // Without len, the length can come only from the loop or from the phrase; addLayer relies on
    // this.
    require(layer.len || inLoop || layer.source == play, "len");
    // An unset curve reads as 0 Hz, at which a sine would never leave phase 0 and the layer would
    // be silent. The sources listed here make their sound without hz.
    require(layer.hz.isSet() || isOneOf({noise, pink, brown, crackle, play}), "hz");
    require(layer.rate.isSet() || !isOneOf({crackle, bubbles}), "rate");
    // With no distance between them, the repeats would all land on the same spot.
    require(layer.times == 1 || layer.every > 0, "every");
}

Layer readLayer(Source source, std::istream& words, bool inLoop)
{
    Layer layer;
    layer.source = source;
    if (source == Source::play)
        layer.instrument = nextWord(words);
    // Options end at a bar that stands as a word of its own, and the rest of the line is kept
    // unsplit as notes. 'play harp tempo=90 | C E G' gives the instrument harp, a tempo of 90 and
    // the notes ' C E G'.
    for (std::string word; words >> word && word != "|";) {
        const auto equals = word.find('=');
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        std::visit([&](auto member) { assign(layer.*member, value); },
                   lookUp(options, word.substr(0, equals)));
    }
    std::getline(words, layer.notes);
    checkComplete(layer, inLoop);
    // A sounding with its own len dies away by default. A loop filler or a phrase is held, since a
    // fade over its whole length would leave the loop uneven or swallow the last notes.
    if (!layer.amp.isSet())
        layer.amp = shapes.at(layer.len && source != Source::play ? "hit" : "hold");
    return layer;
}

void readLine(const std::string& line, Recipe& recipe)
{
    std::istringstream words(line);
    const std::string first = nextWord(words);
    if (first.empty() || first.starts_with('%'))
        return;
    if (first == "loop")
        recipe.loopSeconds = toNumber(nextWord(words));
    else if (first == "level")
        recipe.levelDb = toNumber(nextWord(words));
    else if (first == "sox")
        std::copy(std::istream_iterator<std::string>(words), {}, std::back_inserter(recipe.soxEffects));
    else
        recipe.layers.push_back(readLayer(lookUp(sources, first), words, recipe.loopSeconds.has_value()));
}

struct Segment {
    double from;
    double to;
    double fraction;
};

Segment segmentAt(const std::vector<double>& points, double progress)
{
    // All zeros, so an unset curve reads as 0 both in at and in pitchAt: no bend, no pulse.
    if (points.empty())
        return {};
    const std::size_t last = points.size() - 1;
    // Points are spread evenly over the progress. For 'rise' (0, .2, .55, 1) a progress of 0.5
    // gives place 1.5: from .2, to .55, fraction 0.5, which at() turns into 0.375.
    const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(last);
    const auto index = static_cast<std::size_t>(place);
    // At progress 1 the index is already the last point; the min keeps its neighbour inside the
    // list.
    return {points[index], points[std::min(index + 1, last)], place - static_cast<double>(index)};
}

} // namespace

double Curve::at(double progress) const
{
    const auto [from, to, fraction] = segmentAt(points, progress);
    return std::lerp(from, to, fraction);
}

double Curve::pitchAt(double progress) const
{
    const auto [from, to, fraction] = segmentAt(points, progress);
    // Moves by equal ratios, as the ear hears pitch: from 200 to 800 Hz it passes 400 halfway,
    // where at() would give 500. The test for equal ends also keeps an unset curve from dividing 0
    // by 0.
    return from == to ? from : from * std::pow(to / from, fraction);
}

Recipe readRecipe(std::istream& text)
{
    Recipe recipe;
    int lineNo = 0;
    for (std::string line; std::getline(text, line);) {
        ++lineNo;
        if (line.starts_with("X:")) {
            // getline has already taken the X: line, so it is put back in front. The rest is
            // copied character by character, which keeps its blanks and line breaks.
            recipe.score = line + '\n' + std::string(std::istreambuf_iterator<char>(text), {});
            break;
        }
        try {
            readLine(line, recipe);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", lineNo, error.what()));
        }
    }
    return recipe;
}

} // namespace sorabi::render
