/*
 * Spreads a batch of numbered jobs over lazily started threads and the calling thread. `run`
 * publishes the batch under the mutex, `take` hands out its indexes one at a time and drops the
 * lock while a job runs, and whoever finishes last wakes `run`, which keeps the job alive until
 * then by not returning.
 */
#include "runtime/draw/Workers.h"

#include <algorithm>
#include <utility>

#ifdef __linux__
#include <sched.h>
#endif

namespace sorabi {

std::size_t Workers::forThisMachine()
{
    constexpr std::size_t most = 4;
    std::size_t cores = std::thread::hardware_concurrency();
#ifdef __linux__
    // A process that is held to some of the cores can use no more than those.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        cores = std::size_t(CPU_COUNT(&allowed));
#endif
    // With 8 cores this gives min(7, 4) = 4; an unknown count, reported as 0, gives 0 instead of
    // wrapping round.
    return std::min(cores > 1 ? cores - 1 : 0, most);
}

Workers::~Workers()
{
    {
        // Without the lock, a worker that has just seen `stopping_` as false could miss the
        // wake-up and never be joined.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

namespace {

/// Set on a thread while it does a job: one that asks for more runs them itself.
thread_local bool inJob = false;

} // namespace

void Workers::run(std::size_t jobs, const std::function<void(std::size_t)>& job)
{
    if (jobs == 0)
        return;
    // Sharing out a nested batch would overwrite the counters of the one still in progress.
    if (inJob) {
        for (std::size_t index = 0; index < jobs; ++index)
            job(index);
        return;
    }
    std::unique_lock lock(mutex_);
    if (jobs > 1)
        while (threads_.size() < count_)
            threads_.emplace_back([this] { work(); });
    job_ = &job;
    jobs_ = jobs;
    next_ = 0;
    finished_ = 0;
    failure_ = nullptr;
    if (jobs > 1)
        wake_.notify_all();
    take(lock);
    // When no index is left to take, other threads may still be running theirs.
    done_.wait(lock, [&] { return finished_ == jobs_; });
    job_ = nullptr;
    if (const std::exception_ptr failure = std::exchange(failure_, nullptr))
        std::rethrow_exception(failure);
}

void Workers::work()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || (job_ && next_ < jobs_); });
        if (stopping_)
            return;
        take(lock);
    }
}

void Workers::take(std::unique_lock<std::mutex>& lock)
{
    while (job_ && next_ < jobs_) {
        const std::size_t index = next_++;
        const auto& job = *job_;
        lock.unlock();
        std::exception_ptr failure;
        inJob = true;
        try {
            job(index);
        } catch (...) {
            failure = std::current_exception();
        }
        inJob = false;
        lock.lock();
        if (failure && !failure_)
            failure_ = failure;
        if (++finished_ == jobs_)
            done_.notify_all();
    }
}

} // namespace sorabi
