/*
 * Keeps a queue sorted by due time that holds its timers weakly: the `Subscription` from `start`
 * owns the timer, so dropping that is enough to silence it.
 */
#include "runtime/Timers.h"

namespace sorabi {

Subscription Timers::start(Time due, std::optional<Time> interval, std::function<void()> callback)
{
    auto timer = std::make_shared<Timer>();
    timer->interval = interval;
    timer->callback = std::move(callback);
    queue_.emplace(due, timer);
    return Subscription{std::move(timer)};
}

void Timers::runDue(Time now)
{
    // Due timers leave the queue before any callback runs, so callbacks can add to it freely.
    const auto end = queue_.upper_bound(now);
    const std::vector<decltype(queue_)::value_type> due(queue_.begin(), end);
    queue_.erase(queue_.begin(), end);
    for (const auto& [time, weak] : due) {
        const auto timer = weak.lock();
        if (!timer || !timer->active)
            continue;
        if (const auto interval = timer->interval)
            queue_.emplace(time + *interval > now ? time + *interval : now + *interval, weak);
        else
            timer->active = false;
        timer->callback();
    }
}

std::optional<Timers::Time> Timers::next() const
{
    // Dropped timers stay queued until their time comes, so they are passed over here.
    for (const auto& [time, timer] : queue_)
        if (!timer.expired())
            return time;
    return std::nullopt;
}

} // namespace sorabi
