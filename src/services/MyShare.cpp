/*
 * Hands a message with an optional image and link to the native share sheet, and keeps the game
 * deactivated meanwhile. shareStrImage() deactivates; the matching activate() comes from
 * onStatus() when the extension reports the sheet closed, or from the error branch when the call
 * throws.
 */
#include "services/MyShare.h"

#include "platform/NativeContracts.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr std::string_view unsupported = "この端末はサポートされていません。";

} // namespace

MyShare::MyShare(const ServiceContext& context, Lifecycle& lifecycle)
    : NativeService("MyShare", context, native::share::id, std::bind_front(&MyShare::onStatus, this)),
      lifecycle_(lifecycle)
{
    logInfo(fmt::format("MyShare Ver.{}, Share.VERSION:{}", VERSION, extensionVersion));
    if (!isSupported())
        logInfo(unsupported);
}

void MyShare::shareStrImage(const std::string& message, std::shared_ptr<const Image> image,
                            const std::optional<std::string>& url)
{
    logDebug(fmt::format("shareStrImage-------\nmsg = {}\nimg = {}\nurl = {}", message, image != nullptr,
                         url.value_or("null")));
    if (!isSupported())
        return logInfo(unsupported);

    // Comes before the native call, so that even a close reported during that call finds the game
    // already deactivated.
    lifecycle_.deactivate();
    try {
        // A missing image or link goes as an empty value, so the argument positions stay message,
        // image, link.
        callNative(native::share::show, {message, image ? NativeValue{image} : NativeValue{},
                                         url ? NativeValue{*url} : NativeValue{}});
    } catch (const NativeError& error) {
        logError("toShare でERROR発生");
        logError(error.what());
        lifecycle_.activate(); // no sheet is up, so none will close
    }
}

void MyShare::onStatus(const std::string& code, const std::string& payload)
{
    logDebug(code + "::" + payload);
    if (code == native::share::closed)
        lifecycle_.activate();
}

} // namespace sorabi
