#pragma once

#include "platform/Extensions.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace sorabi {

/// Plays the native half of one extension, and the player in front of its dialogs, while we imitate a phone.
class StandIn {
public:
    enum class Mood {
        accept,  ///< Everything works and the player says yes.
        refuse,  ///< The player, or the service, says no.
        fail,    ///< The service reports errors.
        offline, ///< The service has no network.
        decided, ///< The player said yes in an earlier run.
        hold,    ///< As accept, but events wait for another mood: a dialog left open.
        absent,  ///< The extension is not installed.
    };

    struct Event {
        std::string code;
        std::string payload;
    };

    /// From an enumerator's name.
    static std::optional<Mood> parseMood(std::string_view name);

    virtual ~StandIn() = default;

    virtual NativeValue answer(std::string_view call, const NativeArgs& args) = 0;

    /// Whether the call's arguments must stay out of the record of calls.
    virtual bool isSecret(std::string_view /*call*/) const { return false; }

    /// Queues a status event for the next poll.
    void post(std::string_view code, std::string_view payload = {});

    /// The events that are due now.
    std::deque<Event> takeEvents();

    Mood mood() const { return mood_; }
    void setMood(Mood mood) { mood_ = mood; }

private:
    Mood mood_ = Mood::accept;
    std::deque<Event> events_;
};

} // namespace sorabi
