/*
 * Answers the ad extension's calls by function name and posts the events that go with them.
 * Queries only read the state, while other calls change it or report an event. Both kinds of video
 * share one path: Init stores the unit, Load sets the loaded flag and Show spends it. Init has to
 * come before Load, which reports the stored unit and ignores its own argument.
 */
#include "host/AdStandIn.h"

#include "ads/MaxEvent.h"

#include <fmt/format.h>

#include <utility>

namespace sorabi {

NativeValue AdStandIn::answer(std::string_view call, const NativeArgs& args)
{
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    const std::string_view function = call.substr(call.rfind('.') + 1);
    const NativeValue first = args.empty() ? NativeValue{} : args.front();
    const auto unit = nativeAs<std::string>(first);

    if (function.ends_with("InterstitialAd"))
        return answerForVideo(interstitial_, function, unit);
    if (function.ends_with("RewardedAd"))
        return answerForVideo(rewarded_, function, unit);
    if (function == "IsInitializedSdk")
        return initialized_;
    if (function == "IsMuted")
        return muted_;

    if (function == "InitializeSdk") {
        initialized_ = true;
        post(MaxEvent::DID_INITIALIZE_SDK);
    } else if (function == "SetMute") {
        muted_ = nativeAs<bool>(first);
    } else if (function == "CreateBanner" || function == "CreateMRec") {
        // The result is dropped, as banners keep no loaded flag; only the event counts.
        load(unit);
    }
    return {};
}

NativeValue AdStandIn::answerForVideo(Video& video, std::string_view function, const std::string& unit)
{
    if (function.starts_with("IsReady"))
        return video.loaded;
    if (function.starts_with("Show"))
        return show(video);
    if (function.starts_with("Init"))
        video.unit = unit;
    else if (function.starts_with("Load"))
        video.loaded = load(video.unit);
    return {};
}

bool AdStandIn::load(const std::string& unit)
{
    if (mood() == Mood::offline) {
        report(MaxEvent::DID_FAIL_TO_LOAD, unit, "ErrorCode:-1009,ErrorMessage:No network");
        return false;
    }
    report(MaxEvent::DID_LOAD, unit);
    return true;
}

// True means that the show was accepted, even if displaying then fails. The exchange clears the
// flag in every mood, so a second show needs another load.
bool AdStandIn::show(Video& video)
{
    // Without a network the show is turned down on the spot, and no event follows.
    if (!std::exchange(video.loaded, false) || mood() == Mood::offline)
        return false;
    if (mood() == Mood::fail) {
        report(MaxEvent::DID_FAIL_TO_DISPLAY, video.unit, "ErrorCode:-4205,ErrorMessage:Display failed");
        return true;
    }
    report(MaxEvent::DID_DISPLAY, video.unit);
    report(MaxEvent::DID_PAY_REVENUE, video.unit, fmt::format("AdFormat:{},Revenue:0.01", video.format));
    report(MaxEvent::DID_HIDE, video.unit);
    // The address tells which video this is, as both come through here.
    if (&video == &rewarded_ && mood() != Mood::refuse)
        report(MaxEvent::DID_REWARD_USER, video.unit);
    return true;
}

void AdStandIn::report(std::string_view code, const std::string& unit, std::string_view details)
{
    post(code, fmt::format("AdUnitID:{},AdNetworkName:StandIn,{}", unit, details));
}

} // namespace sorabi
