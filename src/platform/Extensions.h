#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sorabi {

class Image;

/// An argument or result of a native call. The first alternative stands for "none".
using NativeValue =
    std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<const Image>>;
using NativeArgs = std::vector<NativeValue>;

/// The value if it is a T, else the fallback.
template <class T>
T nativeAs(const NativeValue& value, T fallback = {})
{
    const T* held = std::get_if<T>(&value);
    return held ? *held : fallback;
}

/// Thrown by a native half that refuses a call outright.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The open line to one extension's native half. Destroying it ends its status events.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    virtual NativeValue call(std::string_view name, const NativeArgs& args = {}) = 0;
};

/// The bridge to what only a phone has: advertising, consent, attribution, notifications, the share sheet.
class Extensions {
public:
    using StatusHandler = std::function<void(const std::string& code, const std::string& payload)>;

    virtual ~Extensions() = default;

    /// Null when this machine has no such extension. Status events arrive from poll(), never inside a call.
    virtual std::unique_ptr<ExtensionContext> createContext(std::string_view id,
                                                            StatusHandler onStatus = {}) = 0;

    /// The version that the extension's package declares; none when it is not installed.
    virtual std::optional<std::string> version(std::string_view id) const = 0;

    /// Delivers the waiting status events. Called between frames, also while the game is paused.
    virtual void poll() = 0;
};

} // namespace sorabi
