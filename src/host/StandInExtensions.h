#pragma once

#include "host/CallLog.h"
#include "host/StandIn.h"
#include "platform/Extensions.h"

#include <memory>
#include <string>
#include <vector>

namespace sorabi {

/// The extension bridge of a machine that is no phone: it has whatever stand-ins it is given.
class StandInExtensions final : public Extensions {
public:
    explicit StandInExtensions(CallLog& calls) : calls_{calls} {}

    /// `name` is what a developer calls it, as in `--stand-in push=refuse`.
    void add(std::string_view name, std::string_view id, std::unique_ptr<StandIn> standIn);

    /// Null for an unknown name.
    StandIn* find(std::string_view name);

    std::unique_ptr<ExtensionContext> createContext(std::string_view id, StatusHandler onStatus) override;
    std::optional<std::string> version(std::string_view id) const override;
    void poll() override;

private:
    struct Entry {
        std::string name;
        std::string id;
        std::unique_ptr<StandIn> standIn;
        std::weak_ptr<StatusHandler> listener; ///< Owned by the newest context.

        bool isInstalledAs(std::string_view wanted) const;
    };

    CallLog& calls_;
    std::vector<Entry> entries_;
};

} // namespace sorabi
