// Short by default; SORABI_ENDURANCE=200 makes each test go round that often.
#include "base/Random.h"
#include "support/SaveFolder.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <set>

namespace sorabi {
namespace {

/// Runs the work in a child process and kills it when one of its threads is on its way into or out of a
/// system call, at the given stop of all of them. Answers with the number of stops reached, which is 0 where
/// processes may not be traced.
int runAndKill(int fatalStop, const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && ::raise(SIGSTOP) == 0)
            work();
        ::_exit(0);
    }
    int stops = 0;
    std::set<pid_t> threads;
    for (int status = 0;;) {
        const pid_t thread = ::waitpid(-1, &status, __WALL);
        if (thread < 0 || (thread == child && !WIFSTOPPED(status)))
            break;
        if (!WIFSTOPPED(status))
            continue;
        const int signal = WSTOPSIG(status);
        const bool isNew = threads.insert(thread).second;
        if (isNew && thread == child)
            ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
                     PTRACE_O_TRACECLONE | PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        // A thread begins stopped, and its maker stops once more to tell of it.
        const bool call = signal == (SIGTRAP | 0x80);
        const bool crashed =
            !call && !(isNew && signal == SIGSTOP) && status >> 8 != (SIGTRAP | PTRACE_EVENT_CLONE << 8);
        EXPECT_FALSE(crashed) << "signal " << signal;
        if ((call && ++stops == fatalStop) || crashed)
            ::kill(child, SIGKILL);
        else
            ::ptrace(PTRACE_SYSCALL, thread, nullptr, nullptr);
    }
    return stops;
}

/// While it lives, no file can be written beyond the given size.
class FullDisk {
public:
    explicit FullDisk(int fileSize) : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{static_cast<rlim_t>(fileSize), before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

struct Endurance : testing::Test, test::SaveFolder {
    /// Several pages that all tell their generation, so that a torn write shows.
    static SaveData generation(int number)
    {
        const std::string filler(3000 * static_cast<std::size_t>(number), static_cast<char>('a' + number));
        return {{"first", filler}, {"generation", std::to_string(number)}, {"last", filler}};
    }

    /// Flushes, and waits until the disk has it. False when it has not.
    static bool flushed(MySqlLite& store)
    {
        if (!store.flush())
            return false;
        store.waitUntilWritten();
        return !store.database().isStopped();
    }

    static bool commit(MySqlLite& store, int number)
    {
        store.data = generation(number);
        return flushed(store);
    }

    /// The generation of whole data; -1 for anything else.
    static int generationOf(const std::optional<SaveData>& data)
    {
        if (!data || !data->contains("generation"))
            return -1;
        const int number = data->at("generation").toInt();
        return *data == generation(number) ? number : -1;
    }

    void startOver()
    {
        quit();
        files.remove(save);
        files.remove(backup);
        MySqlLite& store = restart();
        commit(store, 1);
        store.backupEXE();
        quit();
    }

    int backupGeneration() { return generationOf(stores->getInstance()->database().readForeign(backup)); }

    /// Kills the work at seeded points, spread over the whole of it.
    void killRepeatedly(const std::function<void()>& prepare, const std::function<void()>& work,
                        const std::function<void()>& check)
    {
        prepare();
        const int stops = runAndKill(INT_MAX, work);
        if (stops == 0)
            GTEST_SKIP() << "processes may not be traced here";
        for (int round = 0; round < rounds; ++round) {
            const int fatalStop = 1 + (round * stops + random.range(0, stops - 1)) / rounds;
            SCOPED_TRACE(testing::Message() << "killed at stop " << fatalStop << " of " << stops);
            prepare();
            runAndKill(fatalStop, work);
            check();
        }
    }

    const int rounds = test::enduranceRounds(25);
    Random random{1};
};

TEST_F(Endurance, AKillWhileAFileIsWrittenLeavesTheOldOrTheNewContent)
{
    killRepeatedly([&] { files.write(backup, "old"); }, [&] { files.write(backup, "new"); },
                   [&] { EXPECT_TRUE(files.read(backup) == "old" || files.read(backup) == "new"); });
}

TEST_F(Endurance, AKillWhileSavingOrBackingUpKeepsTheLastCommit)
{
    struct Notes {
        int handedOver;
        int committed;
    };
    void* shared = ::mmap(nullptr, sizeof(Notes), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    volatile Notes& notes = *static_cast<Notes*>(shared);
    killRepeatedly(
        [&] {
            startOver();
            notes.handedOver = 1;
            notes.committed = 1;
        },
        [&] {
            // Both threads are killed anywhere: while the game hands a generation over and goes on, and while
            // the writer commits it and copies the backup.
            MySqlLite& store = restart();
            for (int number = 2; number <= 6; ++number) {
                store.data = generation(number);
                store.flush();
                notes.handedOver = number;
                store.backupEXE();
                if (number % 2 == 0)
                    continue;
                store.waitUntilWritten();
                notes.committed = number;
            }
        },
        [&] {
            EXPECT_TRUE(files.exists(backup));
            const int found = generationOf(restart().data);
            EXPECT_EQ(panelText(), "");
            // The kill may fall between a hand-over and the note of it.
            EXPECT_TRUE(found >= notes.committed && found <= notes.handedOver + 1)
                << found << " after " << int{notes.committed} << " of " << int{notes.handedOver};
            EXPECT_GE(backupGeneration(), notes.committed);
        });
    ::munmap(shared, sizeof(Notes));
}

TEST_F(Endurance, AKillWhileRecoveringLeavesTheRecoveryToTheNextStart)
{
    killRepeatedly(
        [&] {
            startOver();
            std::filesystem::resize_file(save, 5000);
            std::filesystem::last_write_time(save, std::filesystem::last_write_time(backup));
        },
        [&] { restart(); },
        [&] {
            EXPECT_EQ(generationOf(restart().data), 1) << panelText();
            EXPECT_EQ(backupGeneration(), 1);
        });
}

TEST_F(Endurance, AFullDiskShowsThePanelAndKeepsTheLastCommit)
{
    for (int round = 0; round < rounds; ++round) {
        const int room = random.range(0, 60'000);
        SCOPED_TRACE(testing::Message() << "files end at " << room);
        startOver();
        MySqlLite& store = restart();
        commit(store, 2);
        int committed = 2;
        {
            const FullDisk full{room};
            for (store.backupEXE(); committed < 20 && commit(store, committed + 1); store.backupEXE())
                ++committed;
        }
        EXPECT_TRUE(panelText().starts_with("データの書き込みに失敗しました。")) << panelText();
        EXPECT_FALSE(store.flush());
        EXPECT_GE(backupGeneration(), committed - 1);
        EXPECT_EQ(generationOf(restart().data), committed);
    }
}

TEST_F(Endurance, AMutatedSaveEndsInAPanelOrAWorkingStoreAndNeverHarmsTheBackup)
{
    startOver();
    const std::string good = *files.read(save);
    for (int round = 0; round < 4 * rounds; ++round) {
        SCOPED_TRACE(round);
        std::string bytes = good;
        for (int count = random.range(1, 8); count > 0; --count) {
            // A page keeps its structure at its two ends.
            const int edge = 4096 * random.range(0, static_cast<int>(good.size() / 4096));
            const int at = std::clamp(edge + random.range(-200, 120), 0, static_cast<int>(good.size()) - 1);
            bytes[static_cast<std::size_t>(at)] = static_cast<char>(random.range(0, 255));
        }
        quit();
        files.write(backup, good);
        files.write(save, bytes);
        std::filesystem::last_write_time(save, std::filesystem::last_write_time(backup) +
                                                   std::chrono::seconds{round % 2});

        MySqlLite& store = restart();
        store.set("generation", 2);
        const bool written = flushed(store);
        store.backupEXE();
        store.waitUntilWritten();
        EXPECT_EQ(written, errors.empty());
        if (written) {
            EXPECT_EQ(restart().get("generation"), "2");
            EXPECT_TRUE(stores->getInstance()->database().readForeign(backup));
        } else {
            EXPECT_EQ(files.read(backup), good);
        }
    }
}

} // namespace
} // namespace sorabi
