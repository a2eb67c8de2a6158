#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace sorabi {

/// Where the pixels of all but the smallest images live. Rasters of many sizes come and go on every screen;
/// in the heap, each one freed would leave a hole that stays resident until something of its size comes
/// again. Here each block is mapped from the system by itself, so that its pages go back when it is let go,
/// and the last few blocks let go are kept for the next image of about their size, which spares an image
/// made anew every frame (a zoom, a layer) the cost of fresh pages.
namespace pixelMemory {

/// Smaller blocks come from the heap.
constexpr std::size_t mappedFrom = 16 * 1024;

void* take(std::size_t bytes);
void give(void* block, std::size_t bytes) noexcept;

/// How much may be kept for reuse; the rest goes back at once.
void setSpareLimit(std::size_t bytes);
/// Gives back every block kept for reuse.
void releaseSpares();

struct Usage {
    std::size_t inUse = 0;
    std::size_t spare = 0;
};
Usage usage();

} // namespace pixelMemory

/// Allocates a container's elements through `pixelMemory`.
template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(pixelMemory::take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { pixelMemory::give(block, count * sizeof(T)); }
    /// An element made without a value is left as the memory holds it, so that an image can take a size
    /// without touching pages that are about to be painted over anyway.
    template <class U>
    void construct(U* element) noexcept
    {
        ::new (static_cast<void*>(element)) U;
    }
    template <class U, class... Args>
    void construct(U* element, Args&&... args)
    {
        ::new (static_cast<void*>(element)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const PixelAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace sorabi
