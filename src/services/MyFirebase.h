#pragma once

#include "services/NativeService.h"

namespace sorabi {

/// The platform's analytics service. It starts when the opt-in chain has ended, and hears only of paid
/// impressions.
class MyFirebase : public NativeService {
public:
    explicit MyFirebase(const ServiceContext& context);

    /// After a failure a later call tries again.
    void initialize();
    /// Dropped before initialize() has succeeded.
    void logAdImpression(std::string_view adUnitId, std::string_view adFormat, std::string_view adNetworkName,
                         double revenue, std::string_view adPlatform = "AppLovin",
                         std::string_view currency = "USD");

private:
    bool isInitialized_ = false;
};

} // namespace sorabi
