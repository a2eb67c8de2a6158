/*
 * Formats a form error as one line of text and consent parameters as JSON, leaving out the
 * optional values that are not set.
 */
#include "services/ConsentTypes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sorabi {

std::string FormError::describe() const
{
    return fmt::format("ErrorCode: {}, Message: {}, OriginalCode: {}", errorCode, message, originalErrorCode);
}

std::string ConsentRequestParameters::toJson() const
{
    using Json = nlohmann::ordered_json;
    // An ordered_json keeps its keys in the order they are added.
    Json json{{"tagForUnderAgeOfConsent", tagForUnderAgeOfConsent}};
    if (adMobAppId)
        json["adMobAppId"] = *adMobAppId;
    if (consentDebugSettings) {
        const auto& [geography, hashedIds] = *consentDebugSettings;
        // Settings that are present but empty still give an empty object.
        Json& debug = json["consentDebugSettings"] = Json::object();
        if (!hashedIds.empty())
            debug["testDeviceHashedIds"] = hashedIds;
        if (geography)
            debug["debugGeography"] = static_cast<int>(*geography);
    }
    return json.dump();
}

} // namespace sorabi
