#pragma once

#include "platform/Http.h"

#include <memory>
#include <vector>

namespace sorabi {

/// Answers in place of our servers while no host is set, so that the whole game, hints included, works
/// offline.
class OfflineResponder final : public Http {
public:
    std::unique_ptr<HttpCall> send(const HttpRequest& request, Handler handler) override;
    void poll() override;

private:
    std::vector<std::weak_ptr<std::function<void()>>> deliveries_; ///< Each is owned by its call.
};

} // namespace sorabi
