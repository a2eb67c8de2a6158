/*
 * Holds a text as UTF-8 and lays it out only when `art` is asked for. Changes to the text, style
 * or focus empty `laidOut_`, which makes the next `art` call build it anew. Typing and backspace
 * go through `setText` and then send `edited`.
 */
#include "runtime/TextField.h"

#include <algorithm>

namespace sorabi {
namespace {

bool startsCharacter(char byte)
{
    // In UTF-8, bytes of the form 10xxxxxx continue a character. Of the two bytes of "é", c3
    // starts it and a9 does not.
    return (byte & 0xc0) != 0x80;
}

void dropLastCharacter(std::string& text)
{
    const auto start = std::find_if(text.rbegin(), text.rend(), startsCharacter);
    // `base()` lies one past the byte found, hence the step back. In an empty text nothing is
    // found and nothing is erased.
    text.erase(start == text.rend() ? text.begin() : std::prev(start.base()), text.end());
}

std::string withLineBreaks(std::string text)
{
    for (const std::string_view tag : {"<br>", "<br/>"})
        for (auto at = text.find(tag); at != text.npos; at = text.find(tag, at))
            text.replace(at, tag.size(), "\n");
    return text;
}

} // namespace

TextField::TextField(Graphics& graphics, const TextStyle& style, std::string text)
    : graphics_(graphics), style_(style), text_(std::move(text))
{
}

void TextField::setText(std::string text)
{
    if (text != text_)
        laidOut_ = {};
    text_ = std::move(text);
}

void TextField::setStyle(const TextStyle& style)
{
    style_ = style;
    laidOut_ = {};
}

void TextField::setEditable(bool editable, int maxChars)
{
    editable_ = editable;
    maxChars_ = maxChars;
}

void TextField::setFocused(bool focused)
{
    focused_ = focused;
    laidOut_ = {};
}

void TextField::type(std::string_view text)
{
    std::string longer = text_ + std::string(text);
    // The limit counts characters, not bytes, and what is over it goes from the end.
    while (maxChars_ > 0 && std::ranges::count_if(longer, startsCharacter) > maxChars_)
        dropLastCharacter(longer);
    setText(std::move(longer));
    edited();
}

void TextField::backspace()
{
    std::string shorter = text_;
    dropLastCharacter(shorter);
    setText(std::move(shorter));
    edited();
}

std::span<const PlacedArt> TextField::art() const
{
    if (!laidOut_.art)
        laidOut_.art = graphics_.text(withLineBreaks(text_) + (focused_ ? "|" : ""), style_);
    return {&laidOut_, 1};
}

} // namespace sorabi
