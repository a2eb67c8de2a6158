/*
 * Makes SQLite's syncs slower by registering a default VFS that opens files through the plain one
 * and then swaps their method table for a copy with a sleeping sync. The copies are kept by the
 * table they came from, which lets the slow sync find its way back to the real one. Files opened
 * before the switch keep their speed.
 */
#include "bench/SlowDisk.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace sorabi::bench {
namespace {

std::chrono::milliseconds extraPerSync{};
sqlite3_vfs* plain = nullptr;
sqlite3_vfs slow{};

/// A file opened through `slow` is the plain one, with a copy of its methods in which only the sync differs.
std::mutex methodsInUse;
std::map<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>> slowCopies;

const sqlite3_io_methods& plainMethodsOf(const sqlite3_file* file)
{
    const std::lock_guard lock{methodsInUse};
    for (const auto& [original, copy] : slowCopies)
        if (copy.get() == file->pMethods)
            return *original;
    throw std::logic_error("a file that was not opened slowly");
}

int syncSlowly(sqlite3_file* file, int flags)
{
    std::this_thread::sleep_for(extraPerSync);
    return plainMethodsOf(file).xSync(file, flags);
}

int openSlowly(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    const int result = plain->xOpen(plain, name, file, flags, outFlags);
    if (result != SQLITE_OK || !file->pMethods)
        return result;
    const std::lock_guard lock{methodsInUse};
    auto& copy = slowCopies[file->pMethods];
    if (!copy) {
        copy = std::make_unique<sqlite3_io_methods>(*file->pMethods);
        copy->xSync = syncSlowly;
    }
    file->pMethods = copy.get();
    return result;
}

} // namespace

void slowDownSaveSyncs(std::chrono::milliseconds extra)
{
    extraPerSync = extra;
    // A later call only changes the delay. Looking up the default again would find `slow` itself,
    // and its open would then call itself without end.
    if (plain)
        return;
    plain = sqlite3_vfs_find(nullptr);
    slow = *plain;
    slow.zName = "slowSyncs";
    slow.xOpen = openSlowly;
    sqlite3_vfs_register(&slow, 1);
}

} // namespace sorabi::bench
