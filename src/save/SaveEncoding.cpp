/*
 * Turns a value into a type code with a text, and back. Both directions go through one table of
 * list codes: encode() finds the code for a list's type, decode() finds the type for a code and
 * splits the text by it. normalise() has to run before encode(), so that the value in memory
 * agrees with what a later load gives. Nothing here keeps state.
 */
#include "save/SaveEncoding.h"

#include "base/Number.h"
#include "base/Str.h"

#include <algorithm>
#include <cmath>

namespace sorabi::SaveEncoding {
namespace {

using Elements = SaveValue::Elements;
using ListType = SaveValue::ListType;

struct TypeCode {
    std::string_view code;
    ListType type;
};

// encode() takes the row it finds without a test, so every kind of element needs both a plain and
// a nested row.
constexpr TypeCode listCodes[] = {
    {"A", {Elements::any, false}},
    {"AA", {Elements::any, true}},
    {"VI", {Elements::integers, false}},
    {"VVI", {Elements::integers, true}},
    {"VS", {Elements::texts, false}},
    {"VVS", {Elements::texts, true}},
    {"VB", {Elements::booleans, false}},
    {"VVB", {Elements::booleans, true}},
    {"VN", {Elements::reals, false}},
    {"VVN", {Elements::reals, true}},
    {"VUI", {Elements::unsignedIntegers, false}},
    {"VVUI", {Elements::unsignedIntegers, true}},
};

SaveValue decodeScalar(std::string_view text, Elements elements)
{
    const bool absent = text == "null" || text == "undefined";
    switch (elements) {
    case Elements::integers:
        return Number::toInt(Number::parse(text));
    case Elements::unsignedIntegers:
        return Number::toUint(Number::parse(text));
    case Elements::reals:
        return Number::parse(text);
    case Elements::texts:
        return absent ? SaveValue{nullptr} : SaveValue{text};
    case Elements::booleans:
        // Whatever is not empty, "false", "null" or "undefined" counts as true, and so does "0".
        return !absent && !text.empty() && text != "false";
    case Elements::any:
        break;
    }
    return text == "true" || text == "false" ? SaveValue{text == "true"} : SaveValue{text};
}

SaveValue decodeList(std::string_view text, std::string_view terminator, ListType type)
{
    auto pieces = Str::split(text, terminator);
    // Every element ends in the terminator, so the last piece is the empty rest behind it: "a LF b
    // LF" splits into a, b and an empty piece. An empty text has to split into one piece, which
    // leaves an empty list.
    pieces.pop_back();
    SaveValue::List list;
    for (const std::string& piece : pieces)
        list.push_back(type.nested ? decodeList(piece, "\t", {type.elements, false})
                                   : decodeScalar(piece, type.elements));
    // A plain list is a list of lists by what it holds, not by its type.
    return {std::move(list), type.elements == Elements::any ? ListType{} : type};
}

std::string elementText(const SaveValue& element)
{
    // In a typed vector of texts "null" is read back as null; in a plain list it comes back as the
    // text "null".
    return element.isNone() ? "null" : element.toText();
}

} // namespace

void normalise(SaveValue& value)
{
    // Inner lists are handled by recursion. Elements that are none stay, since elementText() has a
    // word for them.
    for (std::size_t index = 0; index < value.list().size(); ++index) {
        SaveValue& element = value.slot(index);
        if (element.isList())
            normalise(element);
        else if (element.isUnset() || element == "undefined" ||
                 (element.isNumber() && std::isnan(element.toNumber())))
            element = decodeScalar("", value.listType().elements);
    }
}

Encoded encode(const SaveValue& value)
{
    if (!value.isList())
        return {"P", value.toText()};

    ListType type = value.listType();
    // One inner list is enough to make a plain list "AA".
    if (type.elements == Elements::any)
        type.nested = std::ranges::any_of(value.list(), &SaveValue::isList);

    std::string text;
    // [[1,2],[3]] becomes 1 TAB 2 TAB LF 3 TAB LF. An empty inner list leaves a lone LF and is
    // read back as an empty list.
    for (const SaveValue& element : value.list()) {
        for (const SaveValue& inner : element.list())
            text += elementText(inner) + '\t';
        if (!element.isList())
            text += elementText(element);
        text += '\n';
    }
    return {std::string{std::ranges::find(listCodes, type, &TypeCode::type)->code}, text};
}

SaveValue decode(std::string_view type, std::string_view text)
{
    const auto* list = std::ranges::find(listCodes, type, &TypeCode::code);
    // "P" has no row in the table either, so scalars take this way as well.
    if (list == std::end(listCodes))
        return decodeScalar(text, Elements::any);

    // The format mends the first CR LF only.
    std::string lines{text};
    // Only the CR is taken out; the LF has to stay, as it ends the element.
    if (const auto at = lines.find("\r\n"); at != lines.npos)
        lines.erase(at, 1);
    return decodeList(lines, "\n", list->type);
}

std::string escape(std::string_view str)
{
    return Str::replaceAll(str, "'", "''");
}

std::string trim(std::string_view str)
{
    // For a text of nothing but blanks the search gives npos, and npos + 1 wraps to 0, which
    // leaves an empty text.
    return std::string{str.substr(0, str.find_last_not_of(" \r\n") + 1)};
}

} // namespace sorabi::SaveEncoding
