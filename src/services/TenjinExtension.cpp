/*
 * Forwards purchases, events and privacy choices to the native attribution extension. setup()
 * opens the context and hands over the API key, and the other requests then pass through the
 * private call(), which does nothing while there is no context. dispose() brings that state back,
 * after which setup() can run again. Purchases are flattened into a positional argument list, so
 * the order of the values is part of the contract with the native side.
 */
#include "services/TenjinExtension.h"

#include "base/Device.h"
#include "base/Log.h"
#include "platform/NativeContracts.h"
#include "services/NativeService.h"

namespace sorabi {
namespace {

namespace attribution = native::attribution;

// Appends the store's proof after the four values of the purchase, so a plain transaction sends
// four arguments and one with a two-part proof sends six.
NativeArgs argumentsOf(const TenjinExtension::Purchase& purchase, const NativeArgs& proof = {})
{
    NativeArgs args{purchase.productId, purchase.currencyCode, purchase.quantity, purchase.unitPrice};
    args.insert(args.end(), proof.begin(), proof.end());
    return args;
}

} // namespace

// isSupported_ only records the platform for callers to ask about. Whether a request goes out
// depends on context_ alone.
TenjinExtension::TenjinExtension(Extensions& extensions, const Device& device)
    : extensions_(extensions), isSupported_(device.isIos() || device.isAndroid())
{
    if (!isSupported_)
        Log::logInfo("TenjinExtension", "Unsupported platform. All calls will be ignored.");
}

std::string TenjinExtension::extensionVersion() const
{
    // Goes through extensions_ instead of context_, so it does not depend on setup().
    return versionOf(extensions_, attribution::id);
}

void TenjinExtension::setup(const std::string& apiKey)
{
    if (context_)
        return;
    // Kept only afterwards, so that a set-up that throws can be tried again.
    auto context = extensions_.createContext(attribution::id);
    // A null context is stored as null below, so a later setup() asks for one again.
    if (context)
        context->call(attribution::setup, {apiKey});
    context_ = std::move(context);
}

void TenjinExtension::connect()
{
    call(attribution::connect);
}

void TenjinExtension::optIn()
{
    call(attribution::optIn);
}

void TenjinExtension::optOut()
{
    call(attribution::optOut);
}

bool TenjinExtension::optInOutUsingCMP()
{
    return nativeAs<bool>(call(attribution::optInOutUsingCMP));
}

void TenjinExtension::setAppStoreType(std::string_view storeType)
{
    call(attribution::setAppStoreType, {std::string{storeType}});
}

void TenjinExtension::debugLogs()
{
    call(attribution::debugLogs);
}

void TenjinExtension::updatePostbackConversionValue(int value, std::string_view coarseValue, bool lockWindow)
{
    call(attribution::updatePostbackConversionValue, {value, std::string{coarseValue}, lockWindow});
}

void TenjinExtension::transaction(const Purchase& purchase)
{
    call(attribution::transaction, argumentsOf(purchase));
}

// Shares its native function with transactionForIOS(), but the proof is ordered differently: here
// the receipt comes first and the signature last.
void TenjinExtension::transactionForAndroid(const Purchase& purchase, const std::string& receipt,
                                            const std::string& signature)
{
    call(attribution::storeTransaction, argumentsOf(purchase, {receipt, signature}));
}

void TenjinExtension::transactionForIOS(const Purchase& purchase, const std::string& transactionId,
                                        const std::string& receipt)
{
    // The transaction id takes the fifth place and the receipt the sixth. Swapping them would
    // still compile, as both are strings.
    call(attribution::storeTransaction, argumentsOf(purchase, {transactionId, receipt}));
}

void TenjinExtension::eventWithName(const std::string& name)
{
    call(attribution::eventWithName, {name});
}

void TenjinExtension::eventWithNameAndValue(const std::string& name, int value)
{
    // The value travels as text, so 5 is sent as "5", unlike the conversion value above, which
    // stays an integer.
    call(attribution::eventWithNameAndValue, {name, std::to_string(value)});
}

NativeValue TenjinExtension::call(std::string_view name, const NativeArgs& args)
{
    return context_ ? context_->call(name, args) : NativeValue{};
}

} // namespace sorabi
