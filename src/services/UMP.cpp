/*
 * Asks the platform's consent service for its state and its forms, and turns the answers into
 * texts and signals. Queries go through call() and are translated by a Numbering, chosen by
 * platform where the numbers differ. Requests return at once, and their outcome arrives in
 * onStatus(), which picks the signal and has readError() decode a failure. Both phones use the
 * native context; elsewhere a stub takes its place and is read with the iOS numbers.
 */
#include "services/UMP.h"

#include "base/Device.h"
#include "base/Log.h"
#include "platform/NativeContracts.h"
#include "services/UMPStub.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sorabi {
namespace {

namespace consent = native::consent;

constexpr std::string_view writer = "UMP";

/// The texts of a run of consecutive native numbers.
struct Numbering {
    // Used only in the warning about an unknown value.
    std::string_view name;
    // The native number that stands for texts[0]; the texts after it must follow the native order
    // without gaps.
    int first;
    std::vector<std::string_view> texts;
    /// What an unknown number reads as; when empty, its own digits.
    std::string_view fallback = {};

    std::string convert(int number) const
    {
        // With first at 5, the number 7 gives texts[2]. Testing the lower bound first keeps a
        // smaller number from becoming a negative index.
        if (number >= first && number - first < std::ssize(texts))
            return std::string{texts[number - first]};
        return unsupported(std::to_string(number));
    }

    // Also called directly for a reply that came as text and matches no known name.
    std::string unsupported(const std::string& value) const
    {
        Log::logWarning(writer, fmt::format("{}.convert() @ Unsupported value => {}", name, value));
        return fallback.empty() ? value : std::string{fallback};
    }
};

// The platforms swap two numbers: 1 is NOT_REQUIRED on Android but REQUIRED on iOS, and 2 the
// other way round. Reading one with the other's list would invert the answer.
Numbering consentStatuses(bool android)
{
    using namespace ConsentStatus;
    if (android)
        return {"ConsentStatus", 0, {UNKNOWN, NOT_REQUIRED, REQUIRED, OBTAINED}, UNKNOWN};
    return {"ConsentStatus", 0, {UNKNOWN, REQUIRED, NOT_REQUIRED, OBTAINED}, UNKNOWN};
}

Numbering privacyOptionsStatuses()
{
    using namespace PrivacyOptionsRequirementStatus;
    return {"PrivacyOptionsRequirementStatus", 0, {UNKNOWN, NOT_REQUIRED, REQUIRED}, UNKNOWN};
}

// Has no fallback, so an unknown 7 is logged and reads as "7".
Numbering formStatuses()
{
    using namespace FormStatus;
    return {"FormStatus", 0, {UNKNOWN, AVAILABLE, UNAVAILABLE}};
}

// The ranges differ as well as the texts: Android counts from 1 and iOS from 5, so an iOS 5 and an
// Android 1 are both INTERNAL_ERROR.
Numbering formErrors(bool android)
{
    using namespace FormErrorCode;
    if (android)
        return {"FormErrorCode", 1, {INTERNAL_ERROR, INTERNET_ERROR, INVALID_OPERATION, TIMEOUT}};
    return {
        "FormErrorCode", 5, {INTERNAL_ERROR, ALREADY_USED, UNAVAILABLE, TIMEOUT, INVALID_VIEW_CONTROLLER}};
}

Numbering requestErrors()
{
    using namespace RequestErrorCode;
    return {"RequestErrorCode", 1, {INTERNAL, INVALID_APP_ID, NETWORK, MISCONFIGURATION}};
}

} // namespace

UMP::UMP(Extensions& extensions, const Device& device) : android_(device.isAndroid())
{
    // Binds the bare this pointer, which the context keeps for as long as it lives. The object
    // must therefore stay at its address, which is why it cannot be copied.
    const auto listener = std::bind_front(&UMP::onStatus, this);
    if (device.isIos() || device.isAndroid()) {
        context_ = extensions.createContext(consent::id, listener);
        return;
    }
    if (!device.isWindows())
        Log::logError(writer, "Unsupported platform. All calls will be ignored.");
    // Reached by every platform but the two phones; Windows merely gets here without the log
    // entry.
    context_ = std::make_unique<UMPStub>(listener);
}

std::string UMP::getConsentStatus() const
{
    return consentStatuses(android_).convert(nativeAs<int>(call(consent::getConsentStatus)));
}

std::string UMP::getPrivacyOptionsRequirementStatus() const
{
    const Numbering statuses = privacyOptionsStatuses();
    const NativeValue value = call(consent::getPrivacyOptionsRequirementStatus);
    // The reply may be a text or a number. A text is first turned into its number, so that both
    // kinds end in the same list: "REQUIRED" becomes 2 and then the REQUIRED text.
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        return statuses.convert(nativeAs<int>(value));

    static const std::map<std::string, int> numbers{{"UNKNOWN", 0}, {"NOT_REQUIRED", 1}, {"REQUIRED", 2}};
    // An unknown text is logged and reads as UNKNOWN, just like an unknown number.
    return numbers.contains(*text) ? statuses.convert(numbers.at(*text)) : statuses.unsupported(*text);
}

std::string UMP::getDebugGeography() const
{
    const Numbering geographies{"DebugGeography", 0, {"disabled", "eea", "not_eea"}};
    return geographies.convert(nativeAs<int>(call(consent::getDebugGeography)));
}

bool UMP::canRequestAds() const
{
    return nativeAs<bool>(call(consent::canRequestAds));
}

bool UMP::isConsentFormAvailable() const
{
    // Android answers yes or no directly. Otherwise the form's status number is fetched, and only
    // AVAILABLE counts as yes.
    if (android_)
        return nativeAs<bool>(call(consent::isConsentFormAvailable));
    return formStatuses().convert(nativeAs<int>(call(consent::getFormStatus))) == FormStatus::AVAILABLE;
}

bool UMP::isTestDevice() const
{
    return nativeAs<bool>(call(consent::isTestDevice));
}

void UMP::requestConsentInfoUpdate(const ConsentRequestParameters& parameters)
{
    call(consent::requestConsentInfoUpdate, {parameters.toJson()});
}

void UMP::reset()
{
    call(consent::reset);
}

void UMP::loadConsentForm()
{
    callOrFail(consent::loadConsentForm, consentFormLoaded);
}

void UMP::show()
{
    call(consent::show);
}

void UMP::loadAndShowConsentFormIfRequired()
{
    callOrFail(consent::loadAndShowConsentFormIfRequired, consentFormDismissed);
}

void UMP::showPrivacyOptionsForm()
{
    callOrFail(consent::showPrivacyOptionsForm, consentFormDismissed);
}

NativeValue UMP::call(std::string_view name, const NativeArgs& args) const
{
    return context_ ? context_->call(name, args) : NativeValue{};
}

// Without a context no status event could ever arrive, so the failure is signalled here, before
// the call returns. Whoever waits for the outcome is then not left waiting.
void UMP::callOrFail(std::string_view name, const Outcome& outcome)
{
    if (context_)
        context_->call(name);
    else
        outcome(FormError{.message = "Context is null."});
}

// Entry point for the events of both the native context and the stub. An empty optional in a
// signal means success.
void UMP::onStatus(const std::string& code, const std::string& payload)
{
    if (code == consent::updateSuccess)
        consentInfoUpdated(std::nullopt);
    else if (code == consent::updateFailure)
        consentInfoUpdated(readError(payload, true));
    else if (code == consent::formLoadSuccess)
        consentFormLoaded(std::nullopt);
    else if (code == consent::formLoadFailure)
        consentFormLoaded(readError(payload, false));
    else if (code == consent::formDismissed)
        consentFormDismissed(payload.empty() ? std::nullopt : std::optional{readError(payload, false)});
    else if (!code.empty())
        Log::logWarning(writer,
                        "onStatusEventHandler() @ Received unsupported status event. EventCode: " + code);
}

// Expects an object such as {"error_code": 3, "message": "offline"}. For an update on iOS that 3
// reads as NETWORK, while on Android it reads as INVALID_OPERATION.
FormError UMP::readError(const std::string& payload, bool isUpdate) const
{
    try {
        const auto json = nlohmann::json::parse(payload);
        // Throws when the code is absent or not a number, which leads to the fallback below. A
        // missing message is no error and becomes an empty text.
        const int number = json.at("error_code").get<int>();
        // Only iOS has a separate set of numbers for the update.
        const Numbering errors = isUpdate && !android_ ? requestErrors() : formErrors(android_);
        return {number, errors.convert(number), json.value("message", "")};
    } catch (const nlohmann::json::exception&) {
        // Still a failure, so that whoever waits for the outcome goes on.
        return {.message = payload};
    }
}

} // namespace sorabi
