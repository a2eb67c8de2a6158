#include "base/Memory.h"

#include "platform/PixelMemory.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <pthread.h>

namespace sorabi {
namespace {

#if defined(__GLIBC__)
/// Blocks from this size up are mapped by themselves, as pixels are. The heap's own rule raises the size to
/// that of the largest block let go so far, so that after a stage's drawings have been read the next ones of
/// their size are carved from the heap, and the holes that they leave when the stage goes stay resident,
/// filled here and there by what comes after.
constexpr int mappedFrom = 128 * 1024;

/// For the whole process, from its start.
[[maybe_unused]] const bool largeBlocksMapped = mallopt(M_MMAP_THRESHOLD, mappedFrom) == 1;

/// All threads share two heaps. The heap would give each thread that paints one of its own, and over a long
/// game what they let go lay scattered over all of them, the part-pages of each piece resident: a whole game
/// kept megabytes more than a stage played alone. Painting asks the heap for little, so the threads seldom
/// wait for each other there.
constexpr int heaps = 2;
[[maybe_unused]] const bool fewHeaps = mallopt(M_ARENA_MAX, heaps) == 1;
#endif

void trimHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

class Trimmer;
Trimmer& trimmer();

/// Trims the heap on a thread of its own whenever asked. Trimming walks every free block of the heap, which
/// takes a while when it has many. A process forked from this one starts a thread of its own when it first
/// asks.
class Trimmer {
public:
    Trimmer()
    {
        pthread_atfork([] { trimmer().mutex_.lock(); }, [] { trimmer().mutex_.unlock(); },
                       [] {
                           trimmer().running_ = false;
                           trimmer().mutex_.unlock();
                       });
    }

    void ask()
    {
        std::unique_lock lock(mutex_);
        if (!running_) {
            try {
                std::thread([this] { run(); }).detach();
                running_ = true;
            } catch (const std::system_error&) { // without a thread to spare, the caller waits for it
                lock.unlock();
                trimHeap();
                return;
            }
        }
        asked_ = true;
        lock.unlock();
        wake_.notify_one();
    }

private:
    [[noreturn]] void run()
    {
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return asked_; });
                asked_ = false;
            }
            trimHeap();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool asked_ = false;
    bool running_ = false;
};

Trimmer& trimmer()
{
    static Trimmer* const instance = new Trimmer; // its thread runs until the process ends
    return *instance;
}

} // namespace

void returnFreedMemory()
{
    pixelMemory::releaseSpares();
    trimHeap();
}

void returnFreedHeapAside()
{
    trimmer().ask();
}

} // namespace sorabi
