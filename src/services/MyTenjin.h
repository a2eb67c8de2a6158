#pragma once

#include "base/Device.h"
#include "services/ApiHelper.h"
#include "services/ConversionTable.h"
#include "services/ServiceContext.h"
#include "services/TenjinExtension.h"

namespace sorabi {

/// Attribution. It starts once our server has switched it on and the player's consent answer is known. The
/// player's lifetime revenue is kept either way, and on iOS it is passed on as a conversion value.
class MyTenjin : public SystemBaseClass {
public:
    static constexpr std::string_view VERSION = "1.5.0.1";

    /// What a store hands out with a purchase: iOS the first two, Android the last two.
    struct PurchaseProof {
        std::string transactionId;
        std::string receipt;
        std::string signature;
    };

    /// Asks the server at once.
    explicit MyTenjin(const ServiceContext& context);

    void setOptInOut(bool optIn);
    void setAdType(RevenueModel adType) { adType_ = adType; }

    /// Only "USD" is taken.
    void addAdRevenue(double value, std::string_view currencyCode);
    /// Only "JPY" is taken.
    void addIapRevenue(double value, std::string_view currencyCode);
    /// In US dollars.
    double getAdRevenue() const;
    double getIapRevenue() const;
    void updatePostbackConversionValue(bool force = false);

    void sendEvent(const std::string& eventName) { extension_.eventWithName(eventName); }
    void sendEventWithValue(const std::string& eventName, int value);
    void sendTestEvent() { sendEvent("__test_event"); }
    void sendTransaction(const TenjinExtension::Purchase& purchase,
                         const std::optional<PurchaseProof>& proof = {});

    void dispose() override;

private:
    void apiSuccessHandler(const std::string& reply);
    void initialize();
    void initializeOrRetry();
    double revenue(std::string_view key) const;
    void addRevenue(std::string_view key, double dollars);

    const Settings& settings_;
    Device device_;
    TenjinExtension extension_;
    ApiHelper api_;
    RevenueModel adType_ = RevenueModel::AD_ONLY;
    std::optional<bool> isEnabled_; ///< None until the server has answered.
    std::optional<bool> isOptIn_;   ///< None until the opt-in chain has ended.
};

} // namespace sorabi
