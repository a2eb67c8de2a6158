/*
 * Runs the complete services against a loopback server and a simulated device, and records what
 * they tell the advertising. The constructor fixes the settings and the platform's answers,
 * launch() builds the services on the saved data, and leaveTitle() sets off the opt-in chain.
 * Until the first launch() both store and services are empty, so context() and leaveTitle() must
 * not be used before it.
 */
#pragma once

#include "services/Services.h"
#include "support/OnlineFixture.h"

#include <gmock/gmock.h>

namespace sorabi::test {

// A base rather than a member, because bases are constructed in the order listed: the server must
// exist before OnlineFixture receives it.
struct OwnServer {
    LoopbackServer server;
};

/// The services on one device with a server of its own. It stands where the lifecycle and the advertising do.
struct ServicesFixture final : OwnServer, OnlineFixture, Lifecycle, AdViewCounts {
    struct AdSetup {
        std::optional<std::string> idfa;
        bool canRequestAds;
        bool operator==(const AdSetup&) const = default;
    };

    explicit ServicesFixture(Phone phone, const std::vector<std::string>& standIns = {},
                             std::chrono::milliseconds patience = patient)
        : OnlineFixture(server, phone, patience)
    {
        app.settings = {.domain = server.host(),
                        .pushHost = server.host(),
                        .webHost = "web.example",
                        .attributionKey = "SECRETKEY"};
        for (const std::string& instruction : standIns)
            world.instructStandIn(instruction);
    }

    /// Starts the game anew on the same save.
    Services& launch()
    {
        // The old services are destroyed first, while the store they were given is still in place;
        // restart() then supplies the next one.
        services.reset();
        adSetups.clear();
        store = &folder.restart();
        services.emplace(context(), *this, *this);
        // The callback may come more than once in a run, so the setups are collected in order;
        // launch() has emptied the list.
        services->start([this](const auto& idfa, bool canRequestAds) {
            adSetups.push_back({idfa, canRequestAds});
        });
        return *services;
    }

    void leaveTitle()
    {
        // The two ticks let the launch settle; the eight afterwards are enough for the chain to
        // run through when the answers come at once.
        tick(2);
        services->optIn.call();
        tick(8);
    }

    ServiceContext context()
    {
        return {runtime,        app, *store, *folder.system, folder.files, world.http(), world.extensions(),
                world.browser()};
    }

    /// One field of each request that has reached the path; "-" where it is missing.
    std::vector<std::string> received(const std::string& path, const std::string& field) const
    {
        std::vector<std::string> values;
        for (const auto& request : server.requests(path))
            values.push_back(request.fields.contains(field) ? request.fields.at(field) : "-");
        return values;
    }

    // Both take the flag's place in the game's pause and ignore their argument.
    void deactivate(bool) override { app.chudanFlg = true; }
    void activate(bool) override { app.chudanFlg = false; }
    int getISViewsCount() const override { return 0; }
    int getRVViewsCount() const override { return 0; }
    void resetViewsCounts() override {}

    AppState app;
    MySqlLite* store = nullptr;
    std::vector<AdSetup> adSetups;
    // Declared last and so destroyed first, while app and adSetups, which it uses, still exist.
    std::optional<Services> services;
};

using Phone = OutsideWorld::Phone;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

} // namespace sorabi::test
