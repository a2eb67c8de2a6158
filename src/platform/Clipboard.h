#pragma once

#include <string>

namespace sorabi {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    /// Empty when the clipboard holds no text.
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

} // namespace sorabi
