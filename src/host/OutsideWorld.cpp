#include "host/OutsideWorld.h"

#include "ads/Max.h"
#include "base/Log.h"
#include "base/Url.h"
#include "host/AdStandIn.h"
#include "host/OfflineResponder.h"
#include "host/ServiceStandIns.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/format.h>

namespace sorabi {
namespace {

class RoutedHttp final : public Http {
public:
    RoutedHttp(CallLog& calls, const CurlHttp::Options& options) : calls_(calls), network_(options) {}

    std::unique_ptr<HttpCall> send(const HttpRequest& request, Handler handler) override
    {
        // Noted before the route is chosen, so requests answered offline appear in the record too.
        calls_.add("http",
                   fmt::format("{} {}", request.method == HttpMethod::post ? "POST" : "GET", request.url));
        // Decided here, because libcurl would take the first folder of "https:///a/b" for a host.
        if (Url::isWebLink(request.url))
            return network_.send(request, std::move(handler));
        return offline_.send(request, std::move(handler));
    }

    void poll() override
    {
        // Both are polled, since calls may be waiting in either at the same time.
        offline_.poll();
        network_.poll();
    }

private:
    CallLog& calls_;
    OfflineResponder offline_;
    CurlHttp network_;
};

class SystemBrowser final : public Browser {
public:
    SystemBrowser(CallLog& calls, bool scripted) : calls_(calls), scripted_(scripted) {}

    bool open(const std::string& url) override
    {
        if (!Url::isWebLink(url))
            return refuse(fmt::format("ホストのある http / https の URL ではないため開きません: {:?}", url));
        // Noted before the attempt, so a scripted run records the link though nothing opens. An
        // address refused above leaves no record.
        calls_.add("link", url);
        // SDL hands the address to the desktop's opener as one argument; no shell sees it.
        return scripted_ || SDL_OpenURL(url.c_str()) == 0 || refuse(SDL_GetError());
    }

private:
    static bool refuse(const std::string& reason)
    {
        Log::logWarning("Browser", "open() @ " + reason);
        return false;
    }

    CallLog& calls_;
    bool scripted_;
};

} // namespace

// The class declares calls_ ahead of http_ and browser_, which hold references to it, so it is
// built before them and outlives them.
OutsideWorld::OutsideWorld(const Options& options)
    : calls_(options.scripted), http_(std::make_unique<RoutedHttp>(calls_, options.http)),
      browser_(std::make_unique<SystemBrowser>(calls_, options.scripted)), extensions_(calls_)
{
    if (options.phone == Phone::none)
        return;
    addServiceStandIns(extensions_, options.phone == Phone::ios);
    extensions_.add("ads", Max::EXTENSION_ID, std::make_unique<AdStandIn>());
}

OutsideWorld::~OutsideWorld() = default;

void OutsideWorld::poll()
{
    http_->poll();
    extensions_.poll();
}

void OutsideWorld::instructStandIn(std::string_view instruction)
{
    const std::string_view name = instruction.substr(0, instruction.find('='));
    StandIn* standIn = extensions_.find(name);
    if (!standIn)
        throw std::invalid_argument{fmt::format("this device has no stand-in named '{}'", name)};
    // For "push=refuse" the name has 4 characters and the mood starts at 5. Without "=" the name
    // is the whole text, and the minimum keeps substr from throwing std::out_of_range.
    const auto mood = StandIn::parseMood(instruction.substr(std::min(name.size() + 1, instruction.size())));
    if (!mood)
        throw std::invalid_argument{fmt::format("'{}' names no mood of a stand-in", instruction)};
    standIn->setMood(*mood);
}

} // namespace sorabi
