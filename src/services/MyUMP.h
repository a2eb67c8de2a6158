#pragma once

#include "base/SystemBaseClass.h"
#include "services/ServiceContext.h"
#include "services/UMP.h"

namespace sorabi {

/// The privacy consent. It saves nothing: every answer is asked of the consent service when it is wanted.
class MyUMP : public SystemBaseClass {
public:
    explicit MyUMP(const ServiceContext& context);

    /// Puts the next update in test mode, in which these devices count as being in the EEA.
    void setTestDeviceIds(std::vector<std::string> hashedIds = {}) { testDeviceIds_ = std::move(hashedIds); }

    /// Calls back once. Network errors are retried without end, at growing intervals.
    void requestConsentInfoUpdate(std::function<void(bool success)> callback);
    /// Calls back once, whether the form was answered or could not be shown.
    void showConsentForm(std::function<void()> callback);
    void loadAndShowConsentFormIfRequired(std::function<void()> callback);
    void resetConsentStatus() { ump_.reset(); }

    std::string consentStatus() const { return ump_.getConsentStatus(); }
    bool isConsentRequired() const;
    /// Also true where none is needed.
    bool isConsentObtained() const;
    bool isPrivacyOptionsRequired() const;
    bool canRequestAds() const { return ump_.canRequestAds(); }

private:
    void onUpdated(const std::optional<FormError>& error);
    void retryUpdate();
    void onFormLoaded(const std::optional<FormError>& error);
    void awaitDismissal();
    void endForm();
    std::string statusFor(std::string_view question) const;
    void logStatusReport() const;

    Runtime& runtime_;
    bool ios_;
    UMP ump_;
    std::optional<std::vector<std::string>> testDeviceIds_;

    ConsentRequestParameters requestParams_;
    int retryCount_ = 0;
    Subscription retryTimer_;
    Subscription updateListener_;
    std::function<void(bool)> setupCompletionCallback_;

    Subscription formListener_;
    std::function<void()> formDismissedCallback_;
};

} // namespace sorabi
