#pragma once

#include "ads/AdTypes.h"
#include "runtime/Signal.h"

#include <optional>
#include <string>

namespace sorabi {

class AdManager;

/// The advertisement behind the closed curtain: a pause in which the curtain announces it, and then a video
/// or, failing that, the still overlay.
class CurtainInterstitial {
public:
    explicit CurtainInterstitial(AdManager& ads) : ads_(ads) {}

    /// Whether there is anything to show just now.
    bool cm_hairimasu_check() const;
    /// One advertisement is due, under that analytics event name.
    void arm(std::string eventName) { eventName_ = std::move(eventName); }
    /// Call it once a frame. True while the announcement lasts, and in the frame in which the advertisement
    /// starts.
    bool step(int announcementFrames);
    /// True while an interstitial is on screen, whoever started it.
    bool isShowing() const;
    void finish() { framesWaited_ = 0; }

private:
    bool cm_disp_start(std::string eventName);
    bool showOverlay();
    void interstitialFinishedCallback(VideoAdResult result);

    AdManager& ads_;
    std::optional<std::string> eventName_;
    int framesWaited_ = 0;
    Subscription video_;
};

} // namespace sorabi
