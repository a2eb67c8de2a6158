#pragma once

#include "host/StandIn.h"

namespace sorabi {

/// The native half of the ad-mediation extension. It draws nothing: a video is over as soon as it is shown.
///
/// accept: everything loads and every video is watched to its end. refuse: the player closes the rewarded
/// video early. fail: videos load, but fail to display. offline: nothing loads or shows. hold: a video stays
/// on screen.
class AdStandIn : public StandIn {
public:
    NativeValue answer(std::string_view call, const NativeArgs& args) override;

private:
    struct Video {
        std::string_view format;
        std::string unit = {};
        bool loaded = false;
    };

    NativeValue answerForVideo(Video& video, std::string_view function, const std::string& unit);
    bool load(const std::string& unit);
    bool show(Video& video);
    void report(std::string_view code, const std::string& unit, std::string_view details = {});

    bool initialized_ = false;
    bool muted_ = false;
    Video interstitial_{.format = "INTER"};
    Video rewarded_{.format = "REWARDED"};
};

} // namespace sorabi
