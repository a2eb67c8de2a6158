/*
 * Runs tasks one at a time on a single thread that uses the write connection. enqueue() adds a
 * task to the queue and wakes work(), which runs it with the mutex released; ask() also blocks the
 * caller until the result or exception comes back. A commit that fails leaves its error through
 * fail(), and later writes, copies and statements see it and stand down. The mutex guards the
 * queue, the counters, the failure and the ending flag.
 */
#include "save/SaveWriter.h"

#include <future>
#include <memory>

namespace sorabi {

// The work is held by reference, which holds good because the caller stays here until the answer
// comes. A task must not call this, as it would wait for itself forever.
template <class Work>
auto SaveWriter::ask(Work work) -> std::invoke_result_t<Work&>
{
    using Result = std::invoke_result_t<Work&>;
    // Shared, since the writer may still hold the task when the answer has already woken the caller.
    auto task = std::make_shared<std::packaged_task<Result()>>(std::ref(work));
    auto answer = task->get_future();
    enqueue([task] { (*task)(); });
    return answer.get();
}

SaveWriter::SaveWriter(SqlConnection connection, BackupCopy copyBackup, bool backupPending)
    : connection_(std::move(connection)), copyBackup_(std::move(copyBackup)), backupPending_(backupPending),
      thread_(&SaveWriter::work, this)
{
}

SaveWriter::~SaveWriter()
{
    {
        const std::lock_guard lock{mutex_};
        ending_ = true;
    }
    handedOver_.notify_one();
    thread_.join();
}

void SaveWriter::commit(const SaveTable& table, SaveTable::Rows rows)
{
    enqueue([this, table, rows = std::move(rows)] {
        if (failure())
            return;
        try {
            table.write(connection_, rows);
            // Set after the write, so one that throws leaves the flag as it was.
            backupPending_ = true;
        } catch (const SqlError& error) {
            fail(error);
        }
    });
}

void SaveWriter::backup()
{
    enqueue([this] {
        if (!failure() && backupPending_ && copyBackup_())
            backupPending_ = false;
    });
}

bool SaveWriter::backupNow()
{
    return ask([this] {
        const bool copied = !failure() && copyBackup_();
        // A good copy clears the flag; a failed one leaves it as it was.
        backupPending_ &= !copied;
        return copied;
    });
}

std::vector<SqlRow> SaveWriter::run(std::string_view sql, const SqlParams& params, bool writes)
{
    return ask([&] {
        if (const auto stopped = failure())
            throw *stopped;
        try {
            auto rows = connection_.run(sql, params);
            backupPending_ |= writes;
            return rows;
        } catch (const SqlError&) {
            // Leaves no transaction open for the next task, then passes the error on to the
            // caller.
            connection_.rollBack();
            throw;
        }
    });
}

void SaveWriter::wait()
{
    std::unique_lock lock{mutex_};
    // With 5 tasks handed over and 3 done, this waits for the count to reach 5; a sixth added
    // meanwhile does not prolong it.
    const std::uint64_t ticket = tasksHandedOver_;
    done_.wait(lock, [&] { return tasksDone_ >= ticket; });
}

std::optional<SqlError> SaveWriter::failure() const
{
    const std::lock_guard lock{mutex_};
    return failure_;
}

bool SaveWriter::backupPending()
{
    return ask([this] { return backupPending_; });
}

void SaveWriter::enqueue(std::function<void()> task)
{
    {
        const std::lock_guard lock{mutex_};
        queue_.push_back(std::move(task));
        ++tasksHandedOver_;
    }
    handedOver_.notify_one();
}

void SaveWriter::work()
{
    std::unique_lock lock{mutex_};
    while (true) {
        handedOver_.wait(lock, [this] { return !queue_.empty() || ending_; });
        // Tests the queue, not ending_, so tasks left at the end still run before the thread
        // stops.
        if (queue_.empty())
            return;
        const auto task = std::move(queue_.front());
        queue_.pop_front();
        // Tasks call failure(), which takes this same mutex, so it must be free while they run.
        lock.unlock();
        task();
        lock.lock();
        ++tasksDone_;
        done_.notify_all();
    }
}

void SaveWriter::fail(const SqlError& error)
{
    const std::lock_guard lock{mutex_};
    if (!failure_)
        failure_ = error;
}

} // namespace sorabi
