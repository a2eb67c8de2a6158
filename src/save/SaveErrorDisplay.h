#pragma once

#include <functional>
#include <string>

namespace sorabi {

struct SaveError {
    std::string message;          ///< Rich text: "<br>" breaks the line.
    std::string buttonLabel = {}; ///< Empty for no button.
    std::function<void()> onTap = {};
};

/// Where the save database tells the player that it has stopped.
class SaveErrorDisplay {
public:
    virtual ~SaveErrorDisplay() = default;

    /// Replaces whatever was shown before. May be called from inside the previous error's `onTap`.
    virtual void show(SaveError error) = 0;
};

} // namespace sorabi
