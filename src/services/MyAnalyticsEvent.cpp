#include "services/MyAnalyticsEvent.h"

namespace sorabi {
namespace {

constexpr const char* uniqueMark = "*";
constexpr const char* stageMark = "#";

struct Abbreviation {
    std::string_view full;
    std::string_view letter;
};

constexpr Abbreviation abbreviations[] = {
    {"Stage-First-", "F"},
    {"Stage-Total-", "T"},
    {"-Begin", "B"},
    {"-Clear", "C"},
};

bool replaceFirst(std::string& text, std::string_view from, std::string_view to)
{
    const auto at = text.find(from);
    if (at == text.npos)
        return false;
    text.replace(at, from.size(), to);
    return true;
}

} // namespace

MyAnalyticsEvent MyAnalyticsEvent::createFrom(std::string_view stored)
{
    std::string name{stored};
    if (replaceFirst(name, uniqueMark, ""))
        return {name, Kind::unique};
    if (!replaceFirst(name, stageMark, ""))
        return {name, Kind::plain};

    if (name.find("Stage-") == name.npos) {
        for (const auto& [full, letter] : abbreviations)
            replaceFirst(name, letter, full);
    }
    return {name, Kind::stage};
}

std::string MyAnalyticsEvent::shortName() const
{
    std::string name = eventName;
    if (kind == Kind::stage) {
        for (const auto& [full, letter] : abbreviations)
            replaceFirst(name, full, letter);
    }
    return name;
}

std::string MyAnalyticsEvent::toString() const
{
    if (kind == Kind::plain)
        return eventName;
    return (kind == Kind::unique ? uniqueMark : stageMark) + shortName();
}

std::string MyAnalyticsEvent::toLogString() const
{
    if (kind == Kind::plain)
        return eventName;
    return eventName + (kind == Kind::unique ? "(Unique)" : "(Stage)");
}

} // namespace sorabi
