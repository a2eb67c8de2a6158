#pragma once

#include <string_view>

/// What the game and the native half of each service's extension say to one another over the bridge:
/// the extension's id, its calls and the codes of its status events.
namespace sorabi::native {

using Name = std::string_view;

/// The state of a permission, as the tracking and notification extensions report it.
namespace permission {
inline constexpr Name notDetermined = "not_determined";
inline constexpr Name authorised = "authorised";
inline constexpr Name denied = "denied";

inline constexpr Name status = "AuthorisationStatus"; ///< () -> one of the three above
inline constexpr Name request = "RequestAuthorisation";
inline constexpr Name changed = "authorisation_changed"; ///< Event; the payload is the new state.
} // namespace permission

namespace consent {
inline constexpr Name id = "jp.velumio.UMP";

inline constexpr Name getConsentStatus = "jp.velumio.UMP.GetConsentStatus";
inline constexpr Name canRequestAds = "jp.velumio.UMP.CanRequestAds";
inline constexpr Name isConsentFormAvailable = "jp.velumio.UMP.IsConsentFormAvailable"; ///< Android only.
inline constexpr Name getFormStatus = "jp.velumio.UMP.GetFormStatus";                   ///< iOS only.
inline constexpr Name getPrivacyOptionsRequirementStatus =
    "jp.velumio.UMP.GetPrivacyOptionsRequirementStatus";
inline constexpr Name getDebugGeography = "jp.velumio.UMP.GetDebugGeography";
inline constexpr Name isTestDevice = "jp.velumio.UMP.IsTestDevice";
inline constexpr Name requestConsentInfoUpdate = "jp.velumio.UMP.RequestConsentInfoUpdate"; ///< (JSON text)
inline constexpr Name reset = "jp.velumio.UMP.Reset";
inline constexpr Name loadConsentForm = "jp.velumio.UMP.LoadConsentForm";
inline constexpr Name show = "jp.velumio.UMP.Show";
inline constexpr Name loadAndShowConsentFormIfRequired = "jp.velumio.UMP.LoadAndShowConsentFormIfRequired";
inline constexpr Name showPrivacyOptionsForm = "jp.velumio.UMP.ShowPrivacyOptionsForm";

// A failure's payload is {"error_code":N,"message":"..."}.
inline constexpr Name updateSuccess = "consent_info_update_success";
inline constexpr Name updateFailure = "consent_info_update_failure";
inline constexpr Name formLoadSuccess = "consent_form_load_success";
inline constexpr Name formLoadFailure = "consent_form_load_failure";
inline constexpr Name formDismissed = "consent_form_dismissed";
} // namespace consent

namespace attribution {
inline constexpr Name id = "jp.velumio.Tenjin";

inline constexpr Name setup = "VLMTenjinSetup"; ///< (API key)
inline constexpr Name optIn = "VLMTenjinOptIn";
inline constexpr Name optOut = "VLMTenjinOptOut";
inline constexpr Name optInOutUsingCMP = "VLMTenjinOptInOutUsingCMP";
inline constexpr Name connect = "VLMTenjinConnect";
inline constexpr Name updatePostbackConversionValue = "VLMTenjinUpdatePostbackConversionValue";
inline constexpr Name setAppStoreType = "VLMTenjinSetAppStoreType";
inline constexpr Name debugLogs = "VLMTenjinDebugLogs";
inline constexpr Name transaction = "VLMTenjinTransaction";
inline constexpr Name storeTransaction = "VLMTenjinTransaction2";
inline constexpr Name eventWithName = "VLMTenjinEventWithValue";
inline constexpr Name eventWithNameAndValue = "VLMTenjinEventWithNameAndValue";
} // namespace attribution

/// Also answers the calls of `permission`.
namespace tracking {
inline constexpr Name id = "sorabi.Tracking";

inline constexpr Name getIdentifier = "GetIdentifier";

inline constexpr Name identifierComplete = "identifier_complete"; ///< The payload is the identifier.
inline constexpr Name identifierError = "identifier_error";

/// What a phone gives out when the player limits tracking.
inline constexpr Name zeroIdentifier = "00000000-0000-0000-0000-000000000000";
} // namespace tracking

/// Common to push and local notifications, which also answer the calls of `permission`.
namespace notifications {
inline constexpr Name setup = "Setup"; ///< (the service's description as JSON text)
inline constexpr Name canOpenDeviceSettings = "CanOpenDeviceSettings";
inline constexpr Name openDeviceSettings = "OpenDeviceSettings";

// The payload is {"applicationState":"...","startup":bool,"id":N,"payload":"..."}.
inline constexpr Name received = "notification";
inline constexpr Name selected = "notification_selected";
inline constexpr Name action = "notification_action";
inline constexpr Name groupSelected = "notification_group_selected";
} // namespace notifications

namespace push {
inline constexpr Name id = "sorabi.PushNotifications";

inline constexpr Name registerDevice = "Register";

inline constexpr Name registering = "registering";
inline constexpr Name tokenChanged = "token_changed";       ///< The payload is the token.
inline constexpr Name registerSuccess = "register_success"; ///< The payload is the token.
inline constexpr Name registerFailed = "register_failed";
inline constexpr Name registerError = "register_error";
inline constexpr Name unregistered = "unregistered";
} // namespace push

namespace local {
inline constexpr Name id = "sorabi.LocalNotifications";

inline constexpr Name notify = "Notify"; ///< (the notification as JSON text)
inline constexpr Name cancelAll = "CancelAll";
inline constexpr Name setBadgeNumber = "SetBadgeNumber";
} // namespace local

namespace analytics {
inline constexpr Name id = "sorabi.Analytics";

inline constexpr Name initialiseApp = "InitialiseApp"; ///< () -> success
inline constexpr Name getOptions = "GetOptions";
inline constexpr Name logEvent = "LogEvent"; ///< (name, parameters as JSON text)
} // namespace analytics

namespace share {
inline constexpr Name id = "sorabi.Share";

inline constexpr Name show = "Share"; ///< (text, image or none, link or none); may throw NativeError

inline constexpr Name completed = "share_completed";
inline constexpr Name cancelled = "share_cancelled";
inline constexpr Name failed = "share_failed";
inline constexpr Name closed = "share_closed"; ///< Follows each of the three above.
} // namespace share

} // namespace sorabi::native
