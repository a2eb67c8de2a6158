/*
 * Answers the consent wrapper's calls with fixed values and reports each request as successful
 * through the status handler, with no dialog or network involved.
 */
#include "services/UMPStub.h"

#include "platform/NativeContracts.h"

namespace sorabi {

NativeValue UMPStub::call(std::string_view name, const NativeArgs&)
{
    using namespace native::consent;

    // Everywhere but on Android the wrapper reads the numbers of iOS.
    constexpr int consentNotRequired = 2;
    // Second entry of the wrapper's form statuses, which makes isConsentFormAvailable() true.
    constexpr int formAvailable = 1;
    if (name == getConsentStatus)
        return consentNotRequired;
    if (name == getFormStatus)
        return formAvailable;
    // Given as text, the other form the wrapper accepts for this status.
    if (name == getPrivacyOptionsRequirementStatus)
        return std::string{"NOT_REQUIRED"};
    if (name == canRequestAds)
        return true;

    // The handler runs inside this call. Its empty payload matters for formDismissed, which the
    // wrapper would otherwise read as an error.
    if (name == requestConsentInfoUpdate)
        onStatus_(std::string{updateSuccess}, {});
    else if (name == loadConsentForm)
        onStatus_(std::string{formLoadSuccess}, {});
    else if (name == show || name == loadAndShowConsentFormIfRequired || name == showPrivacyOptionsForm)
        onStatus_(std::string{formDismissed}, {});
    // Names without an answer of their own, such as reset, end here too.
    return {};
}

} // namespace sorabi
