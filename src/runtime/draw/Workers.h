#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sorabi {

/// A few threads that paint for the game's thread while it waits, which paints too.
class Workers {
public:
    /// The hardware threads that the process may use less the game's, at most four; none with one core.
    static std::size_t forThisMachine();

    /// The threads start when they are first wanted.
    explicit Workers(std::size_t count) : count_(count) {}
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    std::size_t size() const { return count_; }

    /// Calls `job` with each number below `jobs`, on the workers and on the calling thread, and returns once
    /// all are done, throwing what the first that failed threw. A job that runs more runs them itself.
    void run(std::size_t jobs, const std::function<void(std::size_t)>& job);

private:
    void work();
    /// Takes jobs until there are none left to take.
    void take(std::unique_lock<std::mutex>& lock);

    std::size_t count_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t jobs_ = 0;
    std::size_t next_ = 0;
    std::size_t finished_ = 0;
    std::exception_ptr failure_;
    bool stopping_ = false;
};

/// Keeps the jobs for `run` in order, but for those of a kind of which `threads` would take more at once than
/// `atOnce` allows: each of those waits for jobs of other kinds among the next few.
template <class Job, class KindOf, class AtOnce>
void spreadApart(std::vector<Job>& jobs, std::size_t threads, KindOf kindOf, AtOnce atOnce)
{
    if (threads < 2)
        return;
    const std::size_t lookahead = 4 * threads;
    // Taken from near the front, where a deque lets go of them cheaply.
    std::deque<Job> left(jobs.begin(), jobs.end());
    jobs.clear();
    while (!left.empty()) {
        // What the other threads may be doing as the next job is taken.
        const auto recent = jobs.end() - std::ptrdiff_t(std::min(threads - 1, jobs.size()));
        const auto fits = [&](const Job& job) {
            const std::size_t most = atOnce(job);
            if (most >= threads)
                return true;
            const auto kind = kindOf(job);
            return std::size_t(std::count_if(recent, jobs.end(),
                                             [&](const Job& taken) { return kindOf(taken) == kind; })) < most;
        };
        const auto end = left.begin() + std::ptrdiff_t(std::min(lookahead, left.size()));
        auto next = std::find_if(left.begin(), end, fits);
        if (next == end)
            next = left.begin();
        jobs.push_back(std::move(*next));
        left.erase(next);
    }
}

} // namespace sorabi
