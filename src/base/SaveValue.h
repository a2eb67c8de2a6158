#pragma once

#include <concepts>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sorabi {

/// One value of the save store: none, a boolean, a number, a text, or a list of values.
///
/// The file keeps only text, so a number comes back from a restart as a text. Read every value through
/// one of the to...() conversions, which accept any kind and never fail.
class SaveValue {
public:
    using List = std::vector<SaveValue>;

    /// What the elements of a list are declared to be. The game itself only uses `any`.
    enum class Elements { any, integers, texts, booleans, reals, unsignedIntegers };
    struct ListType {
        Elements elements = Elements::any;
        bool nested = false; ///< A typed vector of typed vectors.
        bool operator==(const ListType&) const = default;
    };

    /// Unset: a key or list entry that nobody has written.
    SaveValue() = default;
    /// Null: stored under a key, it deletes the key at the next flush.
    SaveValue(std::nullptr_t) : value_(Null{}) {}
    SaveValue(bool flag) : value_(flag) {}
    SaveValue(double number) : value_(number) {}
    template <std::integral Integer>
    SaveValue(Integer number) : value_(static_cast<double>(number))
    {
    }
    SaveValue(std::string text) : value_(std::move(text)) {}
    SaveValue(std::string_view text) : value_(std::string{text}) {}
    SaveValue(const char* text) : value_(std::string{text}) {}
    SaveValue(List list) : value_(std::move(list)) {}
    SaveValue(List list, ListType type) : value_(std::move(list)), listType_(type) {}
    SaveValue(const std::vector<std::string>& texts) : value_(List(texts.begin(), texts.end())) {}

    bool isUnset() const { return std::holds_alternative<std::monostate>(value_); }
    /// Unset or null.
    bool isNone() const { return isUnset() || std::holds_alternative<Null>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isList() const { return std::holds_alternative<List>(value_); }

    /// Null and the empty text are 0; unset, a list and a text that is no number are NaN.
    double toNumber() const;
    /// The fraction is cut and the result wraps to 32 bits; what is no number gives 0.
    int toInt() const;
    /// False for none, false, 0, NaN and the empty text. Mind that the text "0" is true.
    bool toBool() const;
    /// A number in its shortest form; none gives the empty text, a list its elements between commas.
    std::string toText() const;
    /// The texts of a list's elements; empty for anything else.
    std::vector<std::string> toTexts() const;

    /// The elements; empty for anything but a list.
    const List& list() const;
    ListType listType() const { return listType_; }
    /// An element for reading; unset when this is no list or too short a one.
    const SaveValue& at(std::size_t index) const;
    /// An element for writing. This value becomes a list if it is none, and grows to hold the index.
    SaveValue& slot(std::size_t index);

    /// Strict: the number 3 differs from the text "3".
    bool operator==(const SaveValue& other) const;
    /// Scalars of different kinds compare as numbers, so "1", 1 and true are all equal. Lists compare
    /// strictly.
    bool looselyEquals(const SaveValue& other) const;

private:
    struct Null {
        bool operator==(const Null&) const = default;
    };

    std::variant<std::monostate, Null, bool, double, std::string, List> value_;
    ListType listType_;
};

using SaveData = std::map<std::string, SaveValue, std::less<>>;

} // namespace sorabi
