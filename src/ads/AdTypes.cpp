/*
 * Turns enum values into names by using them as array indices, so each list must keep its enum's
 * order. A value past the end makes at() throw std::out_of_range.
 */
#include "ads/AdTypes.h"

#include <array>

namespace sorabi {

std::string_view toString(InterAdType type)
{
    constexpr std::array names{"Houchi", "Chudan", "SceneChange", "Any"};
    return names.at(static_cast<std::size_t>(type));
}

std::string_view toString(VideoAdResult result)
{
    constexpr std::array names{"finished", "canceled", "failed", "timeout"};
    return names.at(static_cast<std::size_t>(result));
}

std::string_view toString(AdType type)
{
    constexpr std::array names{"footer", "mrec", "inter_ad", "interstitial_video", "rewarded_video"};
    return names.at(static_cast<std::size_t>(type));
}

} // namespace sorabi
