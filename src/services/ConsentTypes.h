#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The vocabulary of the consent service.
namespace sorabi {

namespace ConsentStatus {
inline constexpr std::string_view UNKNOWN = "unknown";
inline constexpr std::string_view NOT_REQUIRED = "not_required";
inline constexpr std::string_view REQUIRED = "required";
inline constexpr std::string_view OBTAINED = "obtained";
} // namespace ConsentStatus

namespace PrivacyOptionsRequirementStatus {
using ConsentStatus::NOT_REQUIRED;
using ConsentStatus::REQUIRED;
using ConsentStatus::UNKNOWN;
} // namespace PrivacyOptionsRequirementStatus

namespace FormStatus {
inline constexpr std::string_view UNKNOWN = "unknown";
inline constexpr std::string_view AVAILABLE = "available";
inline constexpr std::string_view UNAVAILABLE = "unavailable";
} // namespace FormStatus

namespace FormErrorCode {
inline constexpr std::string_view INTERNAL_ERROR = "internal_error";
inline constexpr std::string_view INTERNET_ERROR = "internet_error";
inline constexpr std::string_view INVALID_OPERATION = "invalid_operation";
inline constexpr std::string_view TIMEOUT = "timeout";
inline constexpr std::string_view ALREADY_USED = "already_used";
inline constexpr std::string_view UNAVAILABLE = "unavailable";
inline constexpr std::string_view INVALID_VIEW_CONTROLLER = "invalid_view_controller";
} // namespace FormErrorCode

namespace RequestErrorCode {
inline constexpr std::string_view INTERNAL = "internal";
inline constexpr std::string_view INVALID_APP_ID = "invalid_app_id";
inline constexpr std::string_view NETWORK = "network";
inline constexpr std::string_view MISCONFIGURATION = "misconfiguration";
} // namespace RequestErrorCode

/// Where a test device pretends to be. The values are the service's own.
enum class DebugGeography { disabled = 0, eea = 1, notEea = 2 };

struct FormError {
    int originalErrorCode = -1; ///< The platform's number; -1 for the wrapper's own errors.
    std::string errorCode = {}; ///< That number as one of the texts above.
    std::string message = {};

    /// For a log line.
    std::string describe() const;
};

struct ConsentDebugSettings {
    std::optional<DebugGeography> debugGeography = {};
    std::vector<std::string> testDeviceHashedIds = {};
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<std::string> adMobAppId = {};
    std::optional<ConsentDebugSettings> consentDebugSettings = {};

    std::string toJson() const;
};

} // namespace sorabi
