#include "platform/PixelMemory.h"
#include "platform/Image.h"
#include "support/ResidentBytes.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sorabi {
namespace {

constexpr std::size_t megabyte = 1 << 20;

/// Whether a large image's pages go back to the system within a second of its being let go.
bool givesBackALargeImage()
{
    pixelMemory::setSpareLimit(0);
    std::optional<Image> large(std::in_place, 4096, 4096, 0xff336699); // 64 MB, all touched
    const std::size_t holding = residentBytes();
    large.reset();
    for (int wait = 0; wait < 100; ++wait) {
        if (residentBytes() + 48 * megabyte < holding)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(PixelMemory, AnImageLetGoOfLendsItsPagesToTheNextOfAboutItsSize)
{
    pixelMemory::setSpareLimit(16 * megabyte);
    std::optional<Image> first(std::in_place, 300, 300, 0xff336699);
    EXPECT_GE(pixelMemory::usage().inUse, 300u * 300 * 4);
    first.reset();
    const auto kept = pixelMemory::usage();
    EXPECT_EQ(kept.inUse, 0u);
    EXPECT_GE(kept.spare, 300u * 300 * 4);

    // A little smaller and of another shape: the same block, and none of the old pixels.
    const Image second(290, 305);
    EXPECT_EQ(pixelMemory::usage().spare, 0u);
    EXPECT_TRUE(second.isBlank());

    Image third(400, 400, 0xffffffff);
    third.clear(300, 300);
    EXPECT_TRUE(third.isBlank());
}

TEST(PixelMemory, WhatIsKeptStaysWithinItsLimitAndGoesBackWhenAsked)
{
    pixelMemory::setSpareLimit(megabyte);
    for (int side = 300; side < 420; side += 20)
        Image(side, side, 0xff000000); // each about half a megabyte
    const auto kept = pixelMemory::usage();
    EXPECT_GT(kept.spare, 0u);
    EXPECT_LE(kept.spare, megabyte);

    // The newest is kept: an image of the last size takes it.
    {
        const Image again(400, 400);
    }
    EXPECT_LE(pixelMemory::usage().spare, megabyte);

    pixelMemory::setSpareLimit(0);
    EXPECT_EQ(pixelMemory::usage().spare, 0u);
    pixelMemory::setSpareLimit(megabyte);
    {
        const Image once(350, 350);
    }
    pixelMemory::releaseSpares();
    EXPECT_EQ(pixelMemory::usage().spare, 0u);
}

TEST(PixelMemory, WhatIsNotKeptGoesBackToTheSystemSoonInAForkedProcessToo)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "under the sanitizers the pixels come from their heap";
#endif
    EXPECT_TRUE(givesBackALargeImage());
    // The measuring tools fork a process for each run, which must not keep what it lets go.
    const pid_t child = fork();
    if (child == 0)
        _exit(givesBackALargeImage() ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    pixelMemory::setSpareLimit(16 * megabyte);
}

TEST(PixelMemory, SmallImagesAndCopiesAreOrdinaryValues)
{
    const Image small(20, 20, 0xff00ff00);
    EXPECT_EQ(pixelMemory::usage().inUse, 0u); // from the heap

    Image big(256, 256, 0xffff0000);
    big.fill({10, 10, 5, 5}, 0xff0000ff);
    const std::size_t one = pixelMemory::usage().inUse;
    EXPECT_GE(one, 256u * 256 * 4);
    Image copy = big;
    EXPECT_EQ(copy, big);
    EXPECT_EQ(pixelMemory::usage().inUse, 2 * one);
    const Image moved = std::move(copy); // takes the block along
    EXPECT_EQ(pixelMemory::usage().inUse, 2 * one);
    EXPECT_EQ(moved.colorAt(12, 12), 0xff0000ffu);
    EXPECT_EQ(moved.colorAt(0, 0), 0xffff0000u);
}

} // namespace
} // namespace sorabi
