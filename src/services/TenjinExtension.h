/*
 * Declares the gateway to the attribution extension together with the purchase record it sends. A
 * caller constructs it, calls setup() with the key and then makes its requests, which share the
 * one context held here. dispose() drops that context, and requests are ignored again until
 * another setup() succeeds.
 */
#pragma once

#include "platform/Extensions.h"

namespace sorabi {

class Device;

namespace TenjinAppStoreType {
// setAppStoreType() passes its text on unchecked, so these constants are what guards a caller
// against a misspelling.
inline constexpr std::string_view UNSPECIFIED = "unspecified";
inline constexpr std::string_view GOOGLEPLAY = "googleplay";
inline constexpr std::string_view AMAZON = "amazon";
inline constexpr std::string_view OTHER = "other";
} // namespace TenjinAppStoreType

/// The wrapper of the attribution extension. Every call before setup() is ignored.
class TenjinExtension {
public:
    struct Purchase {
        std::string productId;
        std::string currencyCode;
        int quantity = 1;
        // Sent beside the quantity and not multiplied by it: 3 items at 1.5 go out as 3 and 1.5.
        double unitPrice = 0;
    };

    TenjinExtension(Extensions& extensions, const Device& device);

    bool isSupported() const { return isSupported_; }
    std::string extensionVersion() const;

    /// Only the first one that succeeds counts.
    void setup(const std::string& apiKey);
    void dispose() { context_.reset(); }

    void connect();
    void optIn();
    void optOut();
    bool optInOutUsingCMP();
    void setAppStoreType(std::string_view storeType);
    void debugLogs();
    void updatePostbackConversionValue(int value, std::string_view coarseValue = "medium",
                                       bool lockWindow = false);

    void transaction(const Purchase& purchase);
    void transactionForAndroid(const Purchase& purchase, const std::string& receipt,
                               const std::string& signature);
    void transactionForIOS(const Purchase& purchase, const std::string& transactionId,
                           const std::string& receipt);
    void eventWithName(const std::string& name);
    void eventWithNameAndValue(const std::string& name, int value);

private:
    // Gives an empty value when there is no context.
    NativeValue call(std::string_view name, const NativeArgs& args = {});

    // Held by reference and used again by each setup() that opens a context, so it must outlive
    // this object.
    Extensions& extensions_;
    bool isSupported_;
    // Null before setup() and after dispose(); this is the only test of whether requests are
    // forwarded.
    std::unique_ptr<ExtensionContext> context_;
};

} // namespace sorabi
