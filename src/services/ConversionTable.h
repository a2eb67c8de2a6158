#pragma once

#include <string_view>

namespace sorabi {

/// What the game earns from; each has its own scale of conversion values.
enum class RevenueModel { AD_ONLY, AD_IAP };

/// A player's lifetime value in the two forms that an install postback on iOS can carry.
struct Conversion {
    int value;               ///< 1 to 63; 0 for a negative lifetime value.
    std::string_view coarse; ///< "low", "medium" or "high".
};

Conversion conversionFor(double lifetimeDollars, RevenueModel type);

} // namespace sorabi
