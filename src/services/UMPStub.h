#pragma once

#include "platform/Extensions.h"

namespace sorabi {

/// The consent service of a desktop: nothing is required, and every request succeeds before its call returns.
class UMPStub final : public ExtensionContext {
public:
    explicit UMPStub(Extensions::StatusHandler onStatus) : onStatus_(std::move(onStatus)) {}

    NativeValue call(std::string_view name, const NativeArgs& args) override;

private:
    Extensions::StatusHandler onStatus_;
};

} // namespace sorabi
