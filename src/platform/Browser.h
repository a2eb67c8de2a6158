#pragma once

#include <string>

namespace sorabi {

/// The system's web browser.
class Browser {
public:
    virtual ~Browser() = default;

    /// Opens an http or https address that has a host. Anything else opens nothing, is logged and gives
    /// false, so a link taken from a fetched page may be passed as it is.
    virtual bool open(const std::string& url) = 0;
};

} // namespace sorabi
