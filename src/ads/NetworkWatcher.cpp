#include "ads/NetworkWatcher.h"

#include "runtime/Runtime.h"
#include "services/ApiHelper.h"

namespace sorabi {

NetworkWatcher::NetworkWatcher(const AdContext& context, const std::string& probeUrl, int intervalSec)
    : runtime_(context.runtime), intervalSec_(intervalSec),
      probe_(std::make_unique<ApiHelper>(context.runtime, context.platform.http, context.platform.system))
{
    probe_->setUrl(probeUrl, {.timeout = std::chrono::seconds{30}, .retryDelay = std::chrono::seconds{5}});
    probe_->successHandler = [this](const std::string&) {
        connectFailedCnt_ = 0;
        watching_ = false;
    };
    probe_->errorHandler = [this](const std::string&, int, int) { ++connectFailedCnt_; };
    sendRequest();
    startTimer();
}

NetworkWatcher::~NetworkWatcher() = default;

void NetworkWatcher::startTimer()
{
    timer_ = runtime_.every(std::chrono::seconds{intervalSec_}, [this] { sendRequest(); });
}

void NetworkWatcher::sendRequest()
{
    if (!std::exchange(watching_, true))
        probe_->sendRequest();
}

void NetworkWatcher::dispatchEvent(std::string_view name)
{
    if (name == TIMER_START) {
        if (!timer_.active())
            startTimer();
        if (watching_)
            probe_->resetRequest();
    } else if (name == TIMER_STOP) {
        timer_.cancel();
        probe_->abortRequest();
    } else if (name == TIMER_RESET) {
        startTimer();
    }
}

void NetworkWatcher::dispose()
{
    timer_.cancel();
    probe_->dispose();
}

} // namespace sorabi
