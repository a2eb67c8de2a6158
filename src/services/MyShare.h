#pragma once

#include "services/NativeService.h"

namespace sorabi {

/// The share sheet. The game is paused for as long as it is up. The desktop has none and only logs the
/// request.
class MyShare : public NativeService {
public:
    static constexpr std::string_view VERSION = "1.0.2";

    MyShare(const ServiceContext& context, Lifecycle& lifecycle);

    void shareStrImage(const std::string& message, std::shared_ptr<const Image> image = nullptr,
                       const std::optional<std::string>& url = std::nullopt);

private:
    void onStatus(const std::string& code, const std::string& payload);

    Lifecycle& lifecycle_;
};

} // namespace sorabi
