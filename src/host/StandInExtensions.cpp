#include "host/StandInExtensions.h"

#include "platform/Image.h"

#include <fmt/format.h>

#include <algorithm>

namespace sorabi {
namespace {

struct Describe {
    std::string operator()(std::monostate) const { return "none"; }
    /// A picture of one colour all over is described without its size.
    std::string operator()(const std::shared_ptr<const Image>& image) const
    {
        const auto pixels = image->pixels();
        // The search is for two neighbours that differ. Finding none means that all pixels are
        // equal, which also holds for an image with no pixels.
        const bool blank = std::ranges::adjacent_find(pixels, std::not_equal_to{}) == pixels.end();
        return blank ? "<image>" : fmt::format("<image {}x{}>", image->width(), image->height());
    }
    // Takes each type of argument without an overload above, so fmt must be able to format it.
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

class StandInContext final : public ExtensionContext {
public:
    StandInContext(std::string name, StandIn& standIn, CallLog& calls,
                   std::shared_ptr<Extensions::StatusHandler> listener)
        : name_{std::move(name)}, standIn_{standIn}, calls_{calls}, listener_{std::move(listener)}
    {
    }

    NativeValue call(std::string_view name, const NativeArgs& args) override
    {
        std::vector<std::string> shown;
        for (const NativeValue& arg : args) {
            // Secrecy goes by the call and not by the argument: a secret call with two arguments
            // is logged with "<secret>, <secret>".
            shown.push_back(standIn_.isSecret(name) ? "<secret>" : std::visit(Describe{}, arg));
        }
        // Logged before the answer, so that the call is on record even if answering throws.
        calls_.add("native", fmt::format("{} {}({})", name_, name, fmt::join(shown, ", ")));
        return standIn_.answer(name, args);
    }

private:
    std::string name_;
    StandIn& standIn_;
    CallLog& calls_;
    std::shared_ptr<Extensions::StatusHandler> listener_;
};

} // namespace

bool StandInExtensions::Entry::isInstalledAs(std::string_view wanted) const
{
    // The mood is read at each request, so a change to absent turns new contexts away while those
    // already made go on answering.
    return id == wanted && standIn->mood() != StandIn::Mood::absent;
}

void StandInExtensions::add(std::string_view name, std::string_view id, std::unique_ptr<StandIn> standIn)
{
    entries_.push_back({std::string{name}, std::string{id}, std::move(standIn), {}});
}

StandIn* StandInExtensions::find(std::string_view name)
{
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    return entry == entries_.end() ? nullptr : entry->standIn.get();
}

std::unique_ptr<ExtensionContext> StandInExtensions::createContext(std::string_view id,
                                                                   StatusHandler onStatus)
{
    const auto entry = std::ranges::find_if(entries_, [id](const Entry& e) { return e.isInstalledAs(id); });
    if (entry == entries_.end())
        return nullptr;

    auto listener = std::make_shared<StatusHandler>(std::move(onStatus));
    // This replaces the earlier listener: with two contexts for one id, only the second hears
    // events, though both can make calls.
    entry->listener = listener;
    return std::make_unique<StandInContext>(entry->name, *entry->standIn, calls_, std::move(listener));
}

std::optional<std::string> StandInExtensions::version(std::string_view id) const
{
    if (std::ranges::none_of(entries_, [id](const Entry& e) { return e.isInstalledAs(id); }))
        return std::nullopt;
    return "stand-in";
}

void StandInExtensions::poll()
{
    for (Entry& entry : entries_) {
        for (const StandIn::Event& event : entry.standIn->takeEvents()) {
            // Locked for each event, since a handler may close its own context.
            const auto listener = entry.listener.lock();
            if (listener && *listener)
                (*listener)(event.code, event.payload);
        }
    }
}

} // namespace sorabi
