#pragma once

#include <string>
#include <string_view>

namespace sorabi {

/// One entry of the analytics queue.
struct MyAnalyticsEvent {
    enum class Kind {
        plain,
        unique, ///< Sent at most once per installation.
        stage,  ///< "Stage-First-012-Clear" and its kin; only the "First" ones are sent at most once.
    };

    std::string eventName;
    Kind kind = Kind::plain;

    /// Reads what toString() wrote.
    static MyAnalyticsEvent createFrom(std::string_view stored);

    /// "F012C" for the stage event above; the full name for any other kind.
    std::string shortName() const;

    /// The form in which a waiting event is saved.
    std::string toString() const;
    std::string toLogString() const;

    bool operator==(const MyAnalyticsEvent&) const = default;
};

} // namespace sorabi
