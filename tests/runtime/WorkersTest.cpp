/*
 * Checks that a pool of workers runs each job exactly once, throws a job's exception to the caller
 * of run and stays usable afterwards, and that spreadApart moves jobs of a limited kind away from
 * each other. Runs are counted in atomics because several threads may add at once. The spreading
 * is tested on letters, each of which is its own kind.
 */
#include "runtime/draw/Workers.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>

namespace sorabi {
namespace {

TEST(Workers, RunEachJobOnceAndPassOnWhatFailed)
{
    // A count of 0 must work as well, so no job may depend on a worker being there.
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
        // With 3 workers, 4 outer jobs could hold them all, so an inner run must not wait for a
        // free one.
        workers.run(4, [&](std::size_t) { workers.run(3, [&](std::size_t) { ++inner; }); });
        EXPECT_EQ(inner, 12) << "a job may share its work out too";
    }
    EXPECT_LE(Workers::forThisMachine(), 4u);
}

TEST(Workers, JobsOfAKindThatFewMayDoAtOnceAreSpreadApartWhereOthersAllow)
{
    const auto kind = [](char job) { return job; };
    // Capitals may be done by two at once, the rest by one, and 'z' by any number.
    const auto atOnce = [](char job) {
        return job == 'z' ? std::numeric_limits<std::size_t>::max() : std::isupper(job) ? 2 : 1;
    };
    const struct {
        std::size_t threads;
        std::string jobs, spread;
    } cases[] = {
        {5, "aaaabcdefghijklm", "abcdeafghiajklma"},
        {5, "AAAAbcdefghi", "AAbcdAAefghi"},
        {5, "zzzzabc", "zzzzabc"},
        {2, "aabbcc", "ababcc"}, // the last two have none to wait for
        {3, "aaaa", "aaaa"},
        {1, "aabb", "aabb"},                                             // one thread takes one at a time
        {2, std::string(12, 'a') + "b", "aaaaab" + std::string(7, 'a')}, // a job comes only a few sooner
    };
    // For 5 threads, any 5 neighbours hold a limited kind no more often than allowed: AAAAbcdefghi
    // becomes AAbcd, AAefg, hi.
    for (const auto& [threads, jobs, spread] : cases) {
        std::vector<char> order(jobs.begin(), jobs.end());
        spreadApart(order, threads, kind, atOnce);
        EXPECT_EQ(std::string(order.begin(), order.end()), spread) << jobs << " on " << threads;
    }
}

} // namespace
} // namespace sorabi
