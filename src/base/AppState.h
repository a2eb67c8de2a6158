#pragma once

#include <string>

namespace sorabi {

/// What differs from one installation to another. With a host left empty, nothing is sent to it.
struct Settings {
    /// Host name of the API server, with a port if need be.
    std::string domain;
    std::string pushHost;
    std::string webHost;
    std::string clickHost;
    std::string attributionKey;
};

/// The application's constants, screen metrics and paused flag. `Main` is one; the rooms that may not know
/// `Main` are handed this part of it.
struct AppState {
    static constexpr int appID = 254;
    static constexpr const char* appName = "ソラビ";
    static constexpr const char* appPrefix = "sorabi";
    static constexpr const char* scheme = "vl-sorabi";
    static constexpr int rebootMinutes = 15;
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 1120;
    static constexpr int displayHeightMax = 1270;

    Settings settings;
    int fps = 24;
    /// The visible area in design units, centred on the design area.
    int displayWidth = stageWidth;
    int displayHeight = stageHeight;
    /// The application is paused.
    bool chudanFlg = false;
};

/// The one way in which the game pauses and resumes itself, as it does around a video or the share sheet.
class Lifecycle {
public:
    virtual void deactivate(bool fromSystem = true) = 0;
    virtual void activate(bool fromSystem = true) = 0;

protected:
    ~Lifecycle() = default;
};

} // namespace sorabi
