#pragma once

#include <string_view>

namespace sorabi {

/// Why an interstitial runs.
enum class InterAdType {
    HOUCHI,       ///< After a spell without input.
    CHUDAN,       ///< On return from the background.
    SCENE_CHANGE, ///< Between two scenes.
    ANY,
};

/// How a request for a video ended.
enum class VideoAdResult {
    FINISHED, ///< Watched; a rewarded video has earned its reward.
    CANCELED, ///< Closed before the reward, or the player gave up waiting.
    FAILED,   ///< Never shown.
    TIMEOUT,  ///< No rewarded video loaded in time.
};

enum class AdType { FOOTER, RECTANGLE, INTER_AD, INTERSTITIAL_VIDEO, REWORDED_VIDEO };

std::string_view toString(InterAdType type);
std::string_view toString(VideoAdResult result);
std::string_view toString(AdType type);

} // namespace sorabi
