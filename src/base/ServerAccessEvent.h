#pragma once

#include "base/SaveValue.h"

namespace sorabi {

/// News from our server.
struct ServerAccessEvent {
    static constexpr std::string_view ServerTimeUpdated = "server_time_updated";

    std::string type;
    bool bubbles = false;
    bool cancelable = false;
    SaveValue data = {}; ///< The updated server time.
};

} // namespace sorabi
