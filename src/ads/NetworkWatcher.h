#pragma once

#include "ads/AdContext.h"
#include "runtime/Signal.h"

#include <memory>
#include <string_view>

namespace sorabi {

class ApiHelper;

class INetworkWatcher {
public:
    static constexpr std::string_view TIMER_START = "Start";
    static constexpr std::string_view TIMER_STOP = "Stop";
    static constexpr std::string_view TIMER_RESET = "Reset";

    virtual ~INetworkWatcher() = default;

    virtual bool isNetworkReachable() const = 0;
    /// Probes the network now.
    virtual void sendRequest() = 0;
    /// Takes one of the three names above.
    virtual void dispatchEvent(std::string_view name) = 0;
    virtual void dispose() = 0;
};

/// Finds the network reachable without looking.
class DummyNetworkWatcher : public INetworkWatcher {
public:
    bool isNetworkReachable() const override { return true; }
    void sendRequest() override {}
    void dispatchEvent(std::string_view) override {}
    void dispose() override {}
};

/// Fetches a page at intervals. The network counts as unreachable from the third failure in a row until the
/// next reply.
class NetworkWatcher : public INetworkWatcher {
public:
    NetworkWatcher(const AdContext& context, const std::string& probeUrl, int intervalSec = 300);
    ~NetworkWatcher() override;

    bool isNetworkReachable() const override { return connectFailedCnt_ < toleratedFailures; }
    void sendRequest() override;
    void dispatchEvent(std::string_view name) override;
    void dispose() override;

private:
    static constexpr int toleratedFailures = 3;

    void startTimer();

    Runtime& runtime_;
    int intervalSec_;
    std::unique_ptr<ApiHelper> probe_;
    Subscription timer_;
    int connectFailedCnt_ = 0;
    /// A probe has been sent and has not succeeded yet.
    bool watching_ = false;
};

} // namespace sorabi
