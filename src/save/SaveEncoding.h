#pragma once

#include "base/SaveValue.h"

/// How a value stands in a row of the save table. Nothing is escaped: a list's elements end in LF and those
/// of an inner list in TAB, so an element that holds either reads back as two.
namespace sorabi::SaveEncoding {

struct Encoded {
    /// "P" a scalar, "A" a list, "AA" a list of lists; typed vectors are "V" or "VV" and their elements'
    /// letters.
    std::string type;
    std::string text;

    bool operator==(const Encoded&) const = default;
};

/// Replaces, in place, the list elements that have no text of their own (unset, NaN, "undefined") by the
/// empty text, or in a typed vector by what that reads as.
void normalise(SaveValue& value);

/// For a value that is not none and has been normalised.
Encoded encode(const SaveValue& value);

/// Scalars and the elements of plain lists come back as texts, except for "true" and "false". An unknown type
/// is read as a scalar.
SaveValue decode(std::string_view type, std::string_view text);

/// The text with its apostrophes doubled, for an SQL literal.
std::string escape(std::string_view str);
/// The text without its trailing blanks and line breaks.
std::string trim(std::string_view str);

} // namespace sorabi::SaveEncoding
