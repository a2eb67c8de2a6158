#include "services/MyFirebase.h"

#include "platform/NativeContracts.h"

#include <nlohmann/json.hpp>

namespace sorabi {

MyFirebase::MyFirebase(const ServiceContext& context)
    : NativeService("MyFirebase", context, native::analytics::id)
{
    logInfo("Firebase.VERSION: " + extensionVersion);
}

void MyFirebase::initialize()
{
    logInfo("initialize() @ 初期化開始...");
    if (isInitialized_)
        return logDebug("initialize() @ スキップ: 既に初期化済み。");
    if (!isSupported())
        return logInfo("initialize() @ この端末はサポートされていません。");
    if (!nativeAs<bool>(callNative(native::analytics::initialiseApp)))
        return logError("initialize @ 初期化エラー");

    logDebug("initialize() @ options: " + nativeAs<std::string>(callNative(native::analytics::getOptions)));
    isInitialized_ = true;
}

void MyFirebase::logAdImpression(std::string_view adUnitId, std::string_view adFormat,
                                 std::string_view adNetworkName, double revenue, std::string_view adPlatform,
                                 std::string_view currency)
{
    if (!isInitialized_)
        return logDebug("logAdImpression() @ 初期化未完了のためスキップ");

    using Json = nlohmann::ordered_json;
    const Json parameters{
        {"ad_platform", adPlatform}, {"ad_source", adNetworkName}, {"ad_format", adFormat},
        {"ad_unit_name", adUnitId},  {"value", revenue},           {"currency", currency},
    };
    // The names come from outside and need not be sound UTF-8.
    const std::string text = parameters.dump(-1, ' ', false, Json::error_handler_t::replace);
    callNative(native::analytics::logEvent, {std::string{"ad_impression"}, text});
}

} // namespace sorabi
