/*
 * Turns a mood's name into its value, and keeps status events in the order of posting until they
 * are taken all at once.
 */
#include "host/StandIn.h"

#include <utility>

namespace sorabi {

std::optional<StandIn::Mood> StandIn::parseMood(std::string_view name)
{
    static constexpr std::pair<std::string_view, Mood> moods[] = {
        {"accept", Mood::accept},   {"refuse", Mood::refuse},   {"fail", Mood::fail},
        {"offline", Mood::offline}, {"decided", Mood::decided}, {"hold", Mood::hold},
        {"absent", Mood::absent},
    };
    for (const auto& [moodName, mood] : moods) {
        if (moodName == name)
            return mood;
    }
    return std::nullopt;
}

void StandIn::post(std::string_view code, std::string_view payload)
{
    events_.push_back({std::string{code}, std::string{payload}});
}

std::deque<StandIn::Event> StandIn::takeEvents()
{
    // The queue stays as it is, so all that was posted during a hold comes out together at the
    // first call after the mood changes.
    if (mood_ == Mood::hold)
        return {};
    return std::exchange(events_, {});
}

} // namespace sorabi
