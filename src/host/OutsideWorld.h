#pragma once

#include "host/CallLog.h"
#include "host/CurlHttp.h"
#include "host/StandInExtensions.h"
#include "platform/Browser.h"

namespace sorabi {

/// Everything beyond this machine's screen, speakers and disk: our servers, the browser and, while the
/// desktop poses as a phone, that phone's native extensions. An address without a host never leaves the
/// machine.
class OutsideWorld {
public:
    enum class Phone { none, ios, android };

    struct Options {
        Phone phone = Phone::none;
        /// For playtest and the tests: keeps the record of calls and opens no real browser.
        bool scripted = false;
        CurlHttp::Options http = {};
    };

    explicit OutsideWorld(const Options& options);
    ~OutsideWorld();

    Http& http() { return *http_; }
    Browser& browser() { return *browser_; }
    StandInExtensions& extensions() { return extensions_; }

    /// Delivers replies and status events. Call it before every tick, also while the game is paused.
    void poll();

    /// Takes "NAME=MOOD", as in "push=refuse". Throws std::invalid_argument for an unknown name or mood.
    void instructStandIn(std::string_view instruction);

    std::vector<CallLog::Call> takeCalls() { return calls_.take(); }

private:
    CallLog calls_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<Browser> browser_;
    StandInExtensions extensions_;
};

} // namespace sorabi
