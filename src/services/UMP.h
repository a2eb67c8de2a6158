#pragma once

#include "platform/Extensions.h"
#include "runtime/Signal.h"
#include "services/ConsentTypes.h"

namespace sorabi {

class Device;

/// The wrapper of the consent extension: it turns the platform's numbers into texts and its status events
/// into signals. Off the phones `UMPStub` answers, inside the call that asks, so connect before asking.
class UMP {
public:
    /// Carries the error, if the operation failed.
    using Outcome = Signal<const std::optional<FormError>&>;

    UMP(Extensions& extensions, const Device& device);
    UMP(const UMP&) = delete;
    UMP& operator=(const UMP&) = delete;

    Outcome consentInfoUpdated;
    Outcome consentFormLoaded;
    Outcome consentFormDismissed;

    std::string getConsentStatus() const;
    std::string getPrivacyOptionsRequirementStatus() const;
    std::string getDebugGeography() const;
    bool canRequestAds() const;
    bool isConsentFormAvailable() const;
    bool isTestDevice() const;

    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters);
    void reset();

    void loadConsentForm();
    /// Shows the form that has been loaded.
    void show();
    void loadAndShowConsentFormIfRequired();
    void showPrivacyOptionsForm();

private:
    NativeValue call(std::string_view name, const NativeArgs& args = {}) const;
    void callOrFail(std::string_view name, const Outcome& outcome);
    void onStatus(const std::string& code, const std::string& payload);
    FormError readError(const std::string& payload, bool isUpdate) const;

    bool android_;
    std::unique_ptr<ExtensionContext> context_; ///< Null on a phone that lacks the extension.
};

} // namespace sorabi
