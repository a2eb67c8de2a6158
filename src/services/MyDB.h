#pragma once

#include "platform/Http.h"
#include "runtime/Signal.h"
#include "services/ServiceContext.h"

namespace sorabi {

/// Tells our server once that the game was installed, and afterwards of the first launch of each day. A
/// report that fails is not retried; it is due again at the next launch.
class MyDB {
public:
    explicit MyDB(const ServiceContext& context) : context_(context) {}

    /// Sends the report that is due, if any.
    void _install();

private:
    std::string today() const;
    void recordDelivery();
    void close();

    ServiceContext context_;
    std::unique_ptr<HttpCall> call_;
    Subscription timeout_;
};

} // namespace sorabi
