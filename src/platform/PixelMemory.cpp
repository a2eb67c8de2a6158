#include "platform/PixelMemory.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include <pthread.h>

// Under the address sanitizer the blocks come from the heap, where it watches them.
#if __has_include(<sys/mman.h>) && !defined(__SANITIZE_ADDRESS__)
#include <sys/mman.h>
#define SORABI_MAPS_PIXELS 1
#endif

namespace sorabi::pixelMemory {
namespace {

/// The size that a block of `bytes` is mapped at: whole pages, rounded up to one of eight steps between two
/// powers of two, so that images of about one size share their blocks, at a cost of at most an eighth.
std::size_t blockSize(std::size_t bytes)
{
    constexpr std::size_t page = 4096;
    const std::size_t pages = (bytes + page - 1) / page;
    const int width = std::bit_width(pages);
    if (width <= 3)
        return pages * page;
    const std::size_t step = std::size_t(1) << (width - 4);
    return (pages + step - 1) / step * step * page;
}

struct Spare {
    void* block;
    std::size_t size;
};

void unmap(const Spare& spare) noexcept
{
#ifdef SORABI_MAPS_PIXELS
    munmap(spare.block, spare.size);
#else
    ::operator delete(spare.block);
#endif
}

class Unmapper;
Unmapper& unmapper();

/// Gives blocks back to the system on a thread of its own. Unmapping many pages takes a while, the longer
/// the more threads the game runs, and a frame that lets go of rasters to make room for new ones should not
/// wait for it. A process forked from this one starts a thread of its own when it first needs one.
class Unmapper {
public:
    Unmapper()
    {
        pthread_atfork([] { unmapper().mutex_.lock(); }, [] { unmapper().mutex_.unlock(); },
                       [] {
                           unmapper().running_ = false;
                           unmapper().mutex_.unlock();
                       });
    }

    void add(const std::vector<Spare>& blocks)
    {
        if (blocks.empty())
            return;
        {
            const std::scoped_lock lock(mutex_);
            blocks_.insert(blocks_.end(), blocks.begin(), blocks.end());
            if (!std::exchange(running_, true))
                std::thread([this] { run(); }).detach();
        }
        pending_.notify_one();
    }

private:
    [[noreturn]] void run()
    {
        for (;;) {
            std::vector<Spare> blocks;
            {
                std::unique_lock lock(mutex_);
                // Woken when there are some, and now and then besides, should a wake-up be missed.
                pending_.wait_for(lock, std::chrono::milliseconds(100), [this] { return !blocks_.empty(); });
                blocks.swap(blocks_);
            }
            for (const Spare& spare : blocks)
                unmap(spare);
        }
    }

    std::mutex mutex_;
    std::condition_variable pending_;
    std::vector<Spare> blocks_;
    bool running_ = false;
};

Unmapper& unmapper()
{
    static Unmapper* const instance = new Unmapper; // its thread runs until the process ends
    return *instance;
}

class Pool {
public:
    void* take(std::size_t size)
    {
        {
            const std::scoped_lock lock(mutex_);
            inUse_ += size;
            // The most recently let go is the likeliest to be warm.
            const auto found = std::find_if(spares_.rbegin(), spares_.rend(),
                                            [size](const Spare& spare) { return spare.size == size; });
            if (found != spares_.rend()) {
                void* block = found->block;
                spareBytes_ -= size;
                spares_.erase(std::next(found).base());
                return block;
            }
        }
        void* block = map(size);
        if (!block) {
            const std::scoped_lock lock(mutex_);
            inUse_ -= size;
            throw std::bad_alloc();
        }
        return block;
    }

    void give(void* block, std::size_t size) noexcept
    {
        std::vector<Spare> released;
        {
            const std::scoped_lock lock(mutex_);
            inUse_ -= size;
            if (size > limit_) {
                released.push_back({block, size});
            } else {
                spares_.push_back({block, size});
                spareBytes_ += size;
                released = trimTo(limit_);
            }
        }
        try {
            unmapper().add(released);
        } catch (const std::exception&) { // with no memory to note them in, they are given back here
            for (const Spare& spare : released)
                unmap(spare);
        }
    }

    void setLimit(std::size_t bytes)
    {
        std::vector<Spare> released;
        {
            const std::scoped_lock lock(mutex_);
            limit_ = bytes;
            released = trimTo(bytes);
        }
        for (const Spare& spare : released)
            unmap(spare);
    }

    void releaseAll()
    {
        std::vector<Spare> released;
        {
            const std::scoped_lock lock(mutex_);
            released = trimTo(0);
        }
        for (const Spare& spare : released)
            unmap(spare);
    }

    Usage usage()
    {
        const std::scoped_lock lock(mutex_);
        return {inUse_, spareBytes_};
    }

private:
    /// Takes the oldest spares out until the rest fit in `bytes`. The caller unmaps them, outside the lock.
    std::vector<Spare> trimTo(std::size_t bytes)
    {
        std::vector<Spare> released;
        auto kept = spares_.begin();
        while (spareBytes_ > bytes) {
            spareBytes_ -= kept->size;
            released.push_back(*kept++);
        }
        spares_.erase(spares_.begin(), kept);
        return released;
    }

    static void* map(std::size_t size)
    {
#ifdef SORABI_MAPS_PIXELS
        void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return block == MAP_FAILED ? nullptr : block;
#else
        return ::operator new(size, std::nothrow);
#endif
    }

    std::mutex mutex_;
    std::vector<Spare> spares_;
    std::size_t spareBytes_ = 0;
    std::size_t inUse_ = 0;
    /// Until the screen is known, about what one frame at the smallest size lets go.
    std::size_t limit_ = 640 * 1120 * 4;
};

Pool& pool()
{
    static Pool* const instance = new Pool; // outlives every image, including those of static objects
    return *instance;
}

} // namespace

void* take(std::size_t bytes)
{
    if (bytes < mappedFrom)
        return ::operator new(bytes);
    return pool().take(blockSize(bytes));
}

void give(void* block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    if (bytes < mappedFrom)
        ::operator delete(block);
    else
        pool().give(block, blockSize(bytes));
}

void setSpareLimit(std::size_t bytes)
{
    pool().setLimit(bytes);
}

void releaseSpares()
{
    pool().releaseAll();
}

Usage usage()
{
    return pool().usage();
}

} // namespace sorabi::pixelMemory
