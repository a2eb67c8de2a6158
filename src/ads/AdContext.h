#pragma once

#include "base/AppState.h"
#include "platform/Geometry.h"
#include "platform/Platform.h"

#include <functional>
#include <string>

namespace sorabi {

class BaseSharedObject;
class DisplayObject;
class Runtime;
struct MaxEvent;
enum class SceneClass;

/// The screen as measured at start-up. Native views are placed in device pixels by these figures.
struct AdScreen {
    /// The window and the screen, in device pixels.
    Size window{AppState::stageWidth, AppState::stageHeight};
    Size resolution = window;
    /// The visible area in design units, before its height is capped.
    Size originalDisplay = window;
    /// Device pixels to the design unit.
    double scale = 1;
    double dpi = 460;
};

/// What advertising asks of managers that are made after it. None is called during its construction.
struct AdHooks {
    /// Sets or lifts the sound engine's system mute.
    std::function<void(bool muted)> muteSound = [](bool) {};
    /// Queues an analytics event.
    std::function<void(const std::string& name)> sendEvent = [](const std::string&) {};
    /// A paid impression, for the analytics service and then for attribution.
    std::function<void(const MaxEvent& impression)> payRevenue = [](const MaxEvent&) {};
    std::function<void(SceneClass scene)> toScene = [](SceneClass) {};
};

/// All that advertising uses of the application, which outlives it.
struct AdContext {
    Runtime& runtime;
    /// The game's display root. It must be a child of the runtime's root, because whatever stands for a
    /// native view lies beside it, above every scene.
    DisplayObject& root;
    const AppState& app;
    const Platform& platform;
    BaseSharedObject& store;
    Lifecycle& lifecycle;
    AdScreen screen = {};
    AdHooks hooks = {};
};

} // namespace sorabi
