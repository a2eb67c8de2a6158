#include "runtime/draw/Workers.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

namespace sorabi {
namespace {

TEST(Workers, RunEachJobOnceAndPassOnWhatFailed)
{
    for (const std::size_t count : {0, 3}) {
        Workers workers(count);
        std::vector<std::atomic<int>> runs(200);
        workers.run(runs.size(), [&](std::size_t job) { ++runs[job]; });
        EXPECT_TRUE(std::ranges::all_of(runs, [](const auto& times) { return times == 1; })) << count;

        const auto failAtSeven = [](std::size_t job) {
            if (job == 7)
                throw std::runtime_error("no such drawing");
        };
        EXPECT_THROW(workers.run(20, failAtSeven), std::runtime_error) << count;
        std::atomic<int> after = 0;
        workers.run(5, [&](std::size_t) { ++after; });
        EXPECT_EQ(after, 5) << "the workers go on after a failure";

        std::atomic<int> inner = 0;
        workers.run(4, [&](std::size_t) { workers.run(3, [&](std::size_t) { ++inner; }); });
        EXPECT_EQ(inner, 12) << "a job may share its work out too";
    }
    EXPECT_LE(Workers::forThisMachine(), 4u);
}

} // namespace
} // namespace sorabi
