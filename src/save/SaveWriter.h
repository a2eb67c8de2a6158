#pragma once

#include "save/SaveTable.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sorabi {

/// The save's write connection, on a thread of its own, so that no frame waits for the disk.
///
/// It does what it is handed in the order given: the rows of a flush, a backup copy, or a statement whose
/// caller waits for it. What it is handed is a copy: the game's values, and the rest of the save's state,
/// stay on the game's thread. A failed write stops it; from then on it does nothing, and the failure waits to
/// be collected.
class SaveWriter {
public:
    /// Copies the save over the backup, and answers whether it did. Runs on the writer's thread, where it may
    /// use only what stays as it is.
    using BackupCopy = std::function<bool()>;

    SaveWriter(SqlConnection connection, BackupCopy copyBackup, bool backupPending);
    /// Does all that it was handed first.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Writes the rows into the table in one transaction.
    void commit(const SaveTable& table, SaveTable::Rows rows);
    /// Copies the save over the backup if a row was written since the last copy. A failed copy is silent, and
    /// the next one tries again.
    void backup();
    /// Copies in any case, and waits. True when the backup now equals the save.
    bool backupNow();
    /// Runs one statement once all that was handed over before is done, and waits for its rows. A statement
    /// that `writes` makes the backup pending. Its failure is thrown here, and does not stop the writer;
    /// after the writer has stopped, the statement is not run, and what stopped it is thrown instead.
    std::vector<SqlRow> run(std::string_view sql, const SqlParams& params, bool writes);
    /// Returns once all that was handed over so far is done.
    void wait();

    /// The failure that has stopped the writer.
    std::optional<SqlError> failure() const;
    /// Whether a row was written since the last backup copy, once all that was handed over is done.
    bool backupPending();

private:
    /// Runs the work on the writer's thread after all that was handed over before, and waits for it.
    template <class Work>
    auto ask(Work work) -> std::invoke_result_t<Work&>;
    void enqueue(std::function<void()> task);
    void work();
    void fail(const SqlError& error);

    // Only the writer's thread touches these, from the start of work() on.
    SqlConnection connection_;
    const BackupCopy copyBackup_;
    bool backupPending_;

    mutable std::mutex mutex_;
    std::condition_variable handedOver_;
    std::condition_variable done_;
    std::deque<std::function<void()>> queue_;
    std::uint64_t tasksHandedOver_ = 0;
    std::uint64_t tasksDone_ = 0;
    std::optional<SqlError> failure_;
    bool ending_ = false;

    std::thread thread_;
};

} // namespace sorabi
