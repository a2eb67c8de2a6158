/*
 * Connects the attribution extension and keeps the revenue totals from which the conversion value
 * is worked out. Two answers are needed before connecting, the server's switch and the player's
 * consent; they may come in either order, and each one triggers an attempt that ends quietly while
 * the other is open. The revenue side doesn't wait for them: both kinds of revenue are added up in
 * dollars in the save, and every accepted amount has the conversion value worked out again on iOS.
 */
#include "services/MyTenjin.h"

#include "base/Url.h"

#include <fmt/format.h>

#include <cmath>

namespace sorabi {
namespace {

constexpr std::string_view adRevenueKey = "System.Tenjin.AdRevenue";
constexpr std::string_view iapRevenueKey = "System.Tenjin.IAPRevenue";
constexpr std::string_view conversionKey = "System.Tenjin.ConversionValue";
constexpr std::string_view coarseKey = "System.Tenjin.CoarseValue";
// A fixed rate: a purchase of 300 yen adds 300 / 150 = 2.0 dollars to the stored total.
constexpr double yenPerDollar = 150;

} // namespace

MyTenjin::MyTenjin(const ServiceContext& context)
    : SystemBaseClass("MyTenjin", context.so), settings_(context.app.settings), device_(context.system),
      extension_(context.extensions, device_),
      api_(context.runtime, context.http, context.system, "Tenjin_API")
{
    logInfo(
        fmt::format("MyTenjin Ver.{}, TenjinExtension.VERSION: {}", VERSION, extension_.extensionVersion()));
    isSupportedPlatform = extension_.isSupported();

    // Set before the request goes out, so that no reply can arrive without a handler.
    api_.successHandler = [this](const std::string& reply) { apiSuccessHandler(reply); };
    api_.setUrl(Url::https(settings_.domain, "/tenjin/get_tenjin_stat.php",
                           {{"app_id", std::to_string(AppState::appID)}, {"os", serverOsName(device_)}}));
    api_.sendRequest();
}

void MyTenjin::setOptInOut(bool optIn)
{
    isOptIn_ = optIn;
    initializeOrRetry();
}

void MyTenjin::apiSuccessHandler(const std::string& reply)
{
    // An empty reply and "0" both switch the feature off, and any other text switches it on. Only
    // the empty one is logged as a warning.
    isEnabled_ = !reply.empty() && reply != "0";
    if (*isEnabled_)
        initializeOrRetry();
    else if (reply.empty())
        logWarning("apiSuccessHandler() @ 取得データが空のため終了。");
    else
        logInfo("apiSuccessHandler() @ サーバー側で機能が無効化されています。");
}

void MyTenjin::initializeOrRetry()
{
    // A NativeError from the extension leads to another server request, also when the attempt came
    // from setOptInOut(). The next successful reply passes through apiSuccessHandler() and so
    // tries again.
    try {
        initialize();
    } catch (const NativeError& error) {
        logError("apiSuccessHandler() @ 受信データが不正。リトライします。");
        logError(error.what());
        api_.retryRequest();
    }
}

void MyTenjin::initialize()
{
    logInfo("initialize() @ 初期化開始...");
    if (!isSupportedPlatform)
        return logInfo("initialize() @ この端末はサポートされていません。");
    if (!isEnabled_.has_value())
        return logInfo("initialize() @ スキップ: サーバーチェックが未完了。");
    if (!*isEnabled_)
        return logInfo("initialize() @ スキップ: サーバー側で無効化されている。");
    if (!isOptIn_.has_value())
        return logInfo("initialize() @ スキップ: CMP 同意チェックが未完了。");

    // The order matters: a refusal doesn't prevent the connection, so it is passed on between
    // setup and connect, to be in place when the connection is made.
    extension_.setup(settings_.attributionKey);
    if (!*isOptIn_)
        extension_.optOut();
    logInfo("connect() @ Tenjin 接続。");
    extension_.connect();
    // Forced, so that the value is sent after connecting even if the save already holds the same
    // one.
    updatePostbackConversionValue(true);
}

void MyTenjin::addAdRevenue(double value, std::string_view currencyCode)
{
    // Other currencies are dropped, not converted, because the stored total is a plain sum of
    // dollars.
    if (currencyCode != "USD")
        return logDebug(fmt::format("AddAdRevenue() @ 未対応の通貨コード: {}", currencyCode));
    addRevenue(adRevenueKey, value);
}

void MyTenjin::addIapRevenue(double value, std::string_view currencyCode)
{
    if (currencyCode != "JPY")
        return logDebug(fmt::format("AddIapRevenue() @ 未対応の通貨コード: {}", currencyCode));
    addRevenue(iapRevenueKey, value / yenPerDollar);
}

double MyTenjin::getAdRevenue() const
{
    return revenue(adRevenueKey);
}

double MyTenjin::getIapRevenue() const
{
    return revenue(iapRevenueKey);
}

double MyTenjin::revenue(std::string_view key) const
{
    // A total not yet saved reads as 0, so the first amount needs no special case.
    return getFromDB(key, 0).toNumber();
}

void MyTenjin::addRevenue(std::string_view key, double dollars)
{
    if (!std::isfinite(dollars)) // one unreadable report would spoil the total for good
        return;
    setForDB(key, revenue(key) + dollars, true);
    updatePostbackConversionValue();
}

void MyTenjin::updatePostbackConversionValue(bool force)
{
    if (!device_.isIos())
        return;
    // Ad revenue of 1.5 dollars and purchases of 300 yen, stored as 2.0, make 3.5 here.
    const double ltv = getAdRevenue() + getIapRevenue();
    const auto [value, coarse] = conversionFor(ltv, adType_);
    // A save without a coarse value counts as "low", so a first result of "low" is not in itself a
    // change.
    const bool changed =
        value != getFromDB(conversionKey).toInt() || coarse != getFromDB(coarseKey, "low").toText();
    logInfo(fmt::format(
        "updatePostbackConversionValue() @ ltv: {}, conversionValue: {}, coarseValue: {}, update: {}", ltv,
        value, coarse, changed));
    if (!changed && !force)
        return;

    // Saved only after the extension has taken the values: if the call throws, the save keeps the
    // old ones and the next update still sees a change.
    extension_.updatePostbackConversionValue(value, coarse, false);
    setForDB(conversionKey, value);
    setForDB(coarseKey, coarse, true);
}

void MyTenjin::sendEventWithValue(const std::string& eventName, int value)
{
    extension_.eventWithNameAndValue(eventName, value);
}

void MyTenjin::sendTransaction(const TenjinExtension::Purchase& purchase,
                               const std::optional<PurchaseProof>& proof)
{
    // Without a proof the purchase is reported bare. With one, iOS passes the transaction id and
    // receipt, and any other platform the receipt and signature.
    if (!proof)
        extension_.transaction(purchase);
    else if (device_.isIos())
        extension_.transactionForIOS(purchase, proof->transactionId, proof->receipt);
    else
        extension_.transactionForAndroid(purchase, proof->receipt, proof->signature);
}

void MyTenjin::dispose()
{
    api_.dispose();
    extension_.dispose();
    SystemBaseClass::dispose();
}

} // namespace sorabi
