/*
 * Builds an AdManager on a real runtime and lets a test drive it frame by frame. The constructor
 * sizes the window, works out the screen figures, fills an AdContext whose hooks only record, and
 * then creates the manager from it. Tests call startSdk when they want the advertising SDK
 * running, step time with run, touch objects with press, and read the results from shows,
 * boundsOf, calls and the recorded lists. The fixture is also the game's Lifecycle, so pausing
 * goes through the same manager.
 */
#pragma once

#include "ads/AdManager.h"
#include "ads/MaxEvent.h"
#include "app/SceneClass.h"
#include "host/HtmlWebViews.h"
#include "host/OutsideWorld.h"
#include "host/PhoneSystem.h"
#include "host/SilentAudio.h"
#include "platform/Clipboard.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeFixture.h"
#include "support/SaveFolder.h"

#include <gmock/gmock.h>

namespace sorabi::test {

using Phone = OutsideWorld::Phone;

/// Advertising on the real runtime, assets, save file and HTTP client, with the rest of the game reduced to
/// its pause.
class AdFixture : public RuntimeFixture, public Lifecycle {
    struct NoClipboard : Clipboard {
        std::string text() const override { return {}; }
        void setText(const std::string&) override {}
    };

    // Static because the constructor calls it while initialising the members, before the object is
    // complete.
    static std::unique_ptr<System> makeSystem(Phone phone, DesktopSystem::Settings settings)
    {
        // A fixed seed keeps whatever the system draws at random the same from run to run.
        settings.seed = 1;
        if (phone == Phone::none)
            return std::make_unique<DesktopSystem>(settings);
        using enum PhoneSystem::Kind;
        return std::make_unique<PhoneSystem>(phone == Phone::ios ? ios : android, settings);
    }

public:
    // Frames in a second of game time, so run(5 * second) steps 120 frames without waiting for
    // real time.
    static constexpr int second = 24;

    /// Without a server the offline responder answers.
    explicit AdFixture(Phone phone = Phone::none, const LoopbackServer* server = nullptr,
                       DesktopSystem::Settings size = {})
        : system(makeSystem(phone, size)),
          world({.phone = phone,
                 .scripted = true,
                 .http = {.caFile = server ? server->caFile() : "", .patience = std::chrono::seconds{5}}})
    {
        app.settings.domain = server ? server->host() : "";
        runtime.resize(size.width, size.height);
        AdScreen screen{.window = {double(size.width), double(size.height)}};
        // Only phones get display figures of their own; on the desktop the defaults of AdScreen
        // and AppState stay. The scale is window pixels per stage unit: a window 1170 wide that
        // shows 640 units gives 1.828125.
        if (phone != Phone::none) {
            const Rect visible = runtime.visibleArea();
            screen.originalDisplay = {std::trunc(visible.width), std::trunc(visible.height)};
            screen.scale = size.width / screen.originalDisplay.width;
            app.displayWidth = int(visible.width);
            // A very tall phone shows more than the game lays out, so the height is capped while
            // originalDisplay keeps the uncapped one.
            app.displayHeight = std::min(int(visible.height), AppState::displayHeightMax);
        }
        // Filled only now because it takes the finished screen figures. It has to exist before the
        // manager, which is built from it.
        context.emplace(AdContext{
            .runtime = runtime,
            .root = root,
            .app = app,
            .platform = platform,
            .store = store,
            .lifecycle = *this,
            .screen = screen,
            .hooks = {.muteSound = [this](bool on) { muted = on; },
                      .sendEvent = [this](const std::string& name) { events.push_back(name); },
                      .payRevenue = [this](const MaxEvent& impression) { revenue += impression.revenue; },
                      .toScene = [this](SceneClass scene) { scenes.push_back(scene); }}});
        ads.emplace(*context);
        ads->useInterAdMC();
        ads->useJishaZengamen();
        Library& library = runtime.library();
        ads->useJishaWall(*library.picture("JishaHaikei"), *library.picture("JishaCloseBtn"),
                          *library.picture("JishaTitle"));
    }

    void startSdk()
    {
        // The three frames give the answers to the setup time to arrive. Tests that ask for an
        // advertisement before the SDK runs call this later.
        ads->setup("idfa", true);
        run(3);
    }

    void run(int frames = 1)
    {
        while (frames-- > 0) {
            // Replies from outside are delivered before the frame is stepped, so the frame already
            // sees them. A bare tick leaves them waiting.
            world.poll();
            tick();
        }
    }

    /// A real press in the middle of the object.
    void press(std::string_view path) { tap(runtime.root().child(path).worldBounds().centre()); }

    bool shows(std::string_view path)
    {
        // Uses find, not child, so an object that does not exist simply counts as not shown.
        const DisplayObject* object = runtime.root().find(path);
        return object && object->isShown();
    }

    Rect boundsOf(std::string_view path) { return runtime.root().child(path).worldBounds(); }

    /// The calls to the outside that hold `part`, since the last asking.
    std::vector<std::string> calls(std::string_view part)
    {
        std::vector<std::string> matching;
        // Takes the whole list, so calls that do not match are gone as well. Ask once for
        // everything with an empty part if several kinds matter.
        for (const auto& call : world.takeCalls()) {
            if (std::string text = call.kind + " " + call.text; text.find(part) != text.npos)
                matching.push_back(std::move(text));
        }
        return matching;
    }

    // The subscription is kept in requests so that the request outlives this call and its result
    // can still arrive in results.
    void askForRewarded() { requests.add(ads->playRewardedAd("Hint", recordResult())); }
    void askForInterstitial() { requests.add(ads->playInterstitial("SceneChange", recordResult())); }
    AdManager::VideoCallback recordResult()
    {
        return [this](VideoAdResult result) { results.push_back(result); };
    }

    void deactivate(bool = true) override
    {
        // The flag is what activate looks at to know that there is a pause to end.
        app.chudanFlg = true;
        ads->onDeactivate();
        ads->hideAllAds();
        runtime.setFrameRate(0);
    }

    void activate(bool = true) override
    {
        // Clears the flag and leaves if it was not set, so a second activate, or one without a
        // pause, changes nothing.
        if (!std::exchange(app.chudanFlg, false))
            return;
        runtime.setFrameRate(app.fps);
        ads->onActivate();
        ads->unHideAllAds();
    }

    // The order of the members from here on matters: each is built from those above it, and
    // destruction runs backwards, so the manager goes before its context, the platform and the
    // save.
    SaveFolder save;
    BaseSharedObject& store = save.restart();
    std::unique_ptr<System> system;
    // Swallows log lines for as long as the fixture lives.
    Log::Output quiet{[](std::string_view) {}};
    OutsideWorld world;
    SilentAudio audio{save.root, clock};
    HtmlWebViews webViews{runtime, world.http(), *system};
    NoClipboard clipboard;
    Platform platform{clock,           *system,      save.files,         graphics,
                      audio,           world.http(), world.extensions(), webViews,
                      world.browser(), clipboard};
    AppState app;
    DisplayObject& root = runtime.root().add<DisplayObject>("game");
    // Optional so that the constructor's body can build them late, and so that a test can drop the
    // manager early with reset.
    std::optional<AdContext> context;
    std::optional<AdManager> ads;

    Subscriptions requests;
    std::vector<VideoAdResult> results;
    std::vector<std::string> events;
    std::vector<SceneClass> scenes;
    double revenue = 0;
    bool muted = false;
};

} // namespace sorabi::test
