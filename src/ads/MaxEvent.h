#pragma once

#include <string>
#include <string_view>

namespace sorabi {

/// A status event of the ad-mediation extension.
struct MaxEvent {
    static constexpr std::string_view DID_INITIALIZE_SDK = "didInitializeSdk";
    static constexpr std::string_view DID_LOAD = "didLoad";
    static constexpr std::string_view DID_FAIL_TO_LOAD = "didFailToLoad";
    static constexpr std::string_view DID_DISPLAY = "didDisplay";
    static constexpr std::string_view DID_CLICK = "didClick";
    static constexpr std::string_view DID_HIDE = "didHide";
    static constexpr std::string_view DID_FAIL_TO_DISPLAY = "didFailToDisplay";
    static constexpr std::string_view DID_REWARD_USER = "didRewardUser";
    static constexpr std::string_view DID_AD_EXPANDED = "didAdExpanded";
    static constexpr std::string_view DID_AD_COLLAPSED = "didAdCollapsed";
    static constexpr std::string_view DID_PAY_REVENUE = "didPayRevenue";

    /// Reads a payload such as `AdUnitID:abc, AdNetworkName:AppLovin,Revenue:0.0021`. A comma always ends a
    /// value.
    static MaxEvent parse(std::string_view code, std::string_view payload);

    std::string type;
    std::string adUnitID;
    std::string adNetworkName;
    std::string placement;
    std::string creativeId;
    std::string dspName;
    std::string adFormat;
    double revenue = 0; ///< US dollars.
    std::string errorCode;
    std::string errorMessage;
};

/// Where the banner stands on the screen.
enum class MaxAdViewPosition {
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    CENTER_LEFT,
    CENTERED,
    CENTER_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
};

/// The name by which the native half knows the position.
std::string_view getPosition(MaxAdViewPosition position);

} // namespace sorabi
