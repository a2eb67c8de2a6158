/*
 * Opens one extension's context and sends every native call of the derived managers through it.
 * Where no context could be created, the manager still exists, but calls give an empty value.
 */
#include "services/NativeService.h"

#include "platform/NativeContracts.h"

namespace sorabi {

NativeService::NativeService(std::string writer, const ServiceContext& context, std::string_view extensionId,
                             Extensions::StatusHandler onStatus)
    : SystemBaseClass(std::move(writer), context.so),
      extensionVersion(versionOf(context.extensions, extensionId)),
      context_(context.extensions.createContext(extensionId, std::move(onStatus)))
{
    isSupportedPlatform = context_ != nullptr;
}

void NativeService::dispose()
{
    // Once the context is gone, callNative() returns an empty value, so late calls do nothing.
    context_.reset();
    SystemBaseClass::dispose();
}

NativeValue NativeService::callNative(std::string_view call, const NativeArgs& args) const
{
    return context_ ? context_->call(call, args) : NativeValue{};
}

std::string NativeService::permissionStatus() const
{
    // The fallback stands in when callNative() has no status to give.
    return nativeAs<std::string>(callNative(native::permission::status), "unsupported");
}

std::string versionOf(const Extensions& extensions, std::string_view extensionId)
{
    return extensions.version(extensionId).value_or("ERROR");
}

} // namespace sorabi
