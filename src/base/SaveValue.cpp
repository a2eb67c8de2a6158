/*
 * Reads one variant as whichever kind the caller asks for. toInt and toBool build on toNumber,
 * while toText and toTexts call each other to walk nested lists. list and at hand out shared
 * static empties when there is nothing to refer to, and slot is the one method here that changes
 * the value.
 */
#include "base/SaveValue.h"

#include "base/Number.h"

#include <fmt/format.h>

#include <cmath>

namespace sorabi {

double SaveValue::toNumber() const
{
    if (const auto* number = std::get_if<double>(&value_))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value_))
        return Number::parse(*text);
    if (const auto* flag = std::get_if<bool>(&value_))
        return *flag ? 1 : 0;
    return std::holds_alternative<Null>(value_) ? 0 : std::nan("");
}

int SaveValue::toInt() const
{
    return Number::toInt(toNumber());
}

bool SaveValue::toBool() const
{
    if (const auto* text = std::get_if<std::string>(&value_))
        return !text->empty();
    const double number = toNumber();
    // toNumber gives NaN for a list, so lists are asked for separately; even an empty one is true.
    return isList() || (number != 0 && !std::isnan(number));
}

std::string SaveValue::toText() const
{
    if (const auto* text = std::get_if<std::string>(&value_))
        return *text;
    if (const auto* number = std::get_if<double>(&value_))
        return Number::toText(*number);
    if (const auto* flag = std::get_if<bool>(&value_))
        return *flag ? "true" : "false";
    // Unset and null arrive here too and join nothing. Nesting is flattened: 1 beside the list 2,
    // 3 gives "1,2,3".
    return fmt::to_string(fmt::join(toTexts(), ","));
}

std::vector<std::string> SaveValue::toTexts() const
{
    std::vector<std::string> texts;
    for (const SaveValue& element : list())
        texts.push_back(element.toText());
    return texts;
}

const SaveValue::List& SaveValue::list() const
{
    static const List empty;
    return isList() ? std::get<List>(value_) : empty;
}

const SaveValue& SaveValue::at(std::size_t index) const
{
    static const SaveValue unset;
    return index < list().size() ? list()[index] : unset;
}

SaveValue& SaveValue::slot(std::size_t index)
{
    // Any scalar held before is dropped. Growing can move the elements, so references from earlier
    // calls of slot or at may dangle. On a number, slot(2) leaves three unset elements.
    List& elements = isList() ? std::get<List>(value_) : value_.emplace<List>();
    if (index >= elements.size())
        elements.resize(index + 1);
    return elements[index];
}

bool SaveValue::operator==(const SaveValue& other) const
{
    // The declared type counts as well: lists with equal elements but different types differ. A
    // NaN is unequal even to itself.
    return value_ == other.value_ && listType_ == other.listType_;
}

bool SaveValue::looselyEquals(const SaveValue& other) const
{
    // None is settled before numbers are compared, since null counts as 0 and would otherwise
    // equal false and the empty text.
    if (isNone() || other.isNone())
        return isNone() && other.isNone();
    // Values of the same kind are not converted: the texts "1" and "1.0" differ, though the number
    // 1 equals either.
    if (isList() || other.isList() || value_.index() == other.value_.index())
        return *this == other;
    return toNumber() == other.toNumber();
}

} // namespace sorabi
