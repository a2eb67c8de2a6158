#pragma once

#include <condition_variable>
#include <cstddef>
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

} // namespace sorabi
