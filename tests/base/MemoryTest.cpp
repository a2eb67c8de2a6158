#include "base/Memory.h"
#include "support/HeapInUse.h"
#include "support/ResidentBytes.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace sorabi {
namespace {

constexpr std::size_t megabyte = 1 << 20;

TEST(Memory, FreedPagesBetweenBlocksStillInUseGoBackWithoutTheCallerWaiting)
{
    if (heapInUse() == 0)
        GTEST_SKIP() << "this allocator does not tell what it holds";
    // Blocks of the heap's own, each followed by a small one that stays, as a screen leaves them: the heap
    // cannot shrink past what stays, and what is freed between stays resident.
    constexpr int blocks = 400;
    constexpr std::size_t blockBytes = 32 * 1024;
    std::vector<std::unique_ptr<char[]>> freed;
    std::vector<std::unique_ptr<char[]>> staying;
    for (int block = 0; block < blocks; ++block) {
        freed.emplace_back(new char[blockBytes]);
        std::fill_n(freed.back().get(), blockBytes, char(block));
        staying.emplace_back(new char[64]);
    }
    freed.clear();
    const std::size_t holding = residentBytes();

    returnFreedHeapAside();
    returnFreedHeapAside(); // while the first may still be under way
    bool given = false;
    for (int wait = 0; wait < 200 && !given; ++wait) {
        given = residentBytes() + 8 * megabyte < holding;
        if (!given)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(given) << (double(holding) - double(residentBytes())) / megabyte << " MB given back of 12";
}

} // namespace
} // namespace sorabi
