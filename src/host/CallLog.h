#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sorabi {

/// A record of everything the game asks of the world outside it, for playtest and the tests.
class CallLog {
public:
    struct Call {
        std::string kind; ///< "http", "link" or "native".
        std::string text;
    };

    /// A player's run has nobody to read the record, so it keeps none.
    explicit CallLog(bool enabled) : enabled_{enabled} {}

    void add(std::string kind, std::string text)
    {
        if (enabled_)
            calls_.push_back({std::move(kind), std::move(text)});
    }

    /// The calls since the last asking, in order.
    std::vector<Call> take() { return std::exchange(calls_, {}); }

private:
    bool enabled_;
    std::vector<Call> calls_;
};

} // namespace sorabi
