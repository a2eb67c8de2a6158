/*
 * Gives the game its file access: questions go through std::filesystem, contents through POSIX
 * descriptors. Failed system calls come back as false, zero or no value instead of exceptions.
 * write() fills a draft beside the target and renames it into place, so the old contents stay
 * until the new ones are complete on disk.
 */
#include "host/DesktopFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace sorabi {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    // The mode matters only when the file is created. O_CLOEXEC keeps the descriptor from programs
    // started later.
    Descriptor(const fs::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Reads until a count of 0 marks the end: 40000 bytes typically come as 16384, 16384 and 7232.
    // An interrupted read is tried again.
    std::optional<std::string> readAll() const
    {
        std::string bytes;
        std::array<char, 16384> buffer;
        while (true) {
            const ssize_t count = ::read(fd_, buffer.data(), buffer.size());
            if (count == 0)
                return bytes;
            if (count > 0)
                bytes.append(buffer.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return std::nullopt;
        }
    }

    // A write may take only part of the bytes, so the rest is offered again. Empty input makes no
    // call, and a failed open then shows in sync().
    bool writeAll(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
            if (count > 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (count == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    bool sync() const { return ::fsync(fd_) == 0; }

private:
    int fd_; ///< Negative after a failed open, which makes every operation fail.
};

fs::path fromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// An empty path stands for the working directory. Later changes of that directory do not move the
// result.
fs::path absolutePath(const fs::path& path)
{
    std::error_code error;
    return fs::absolute(path.empty() ? "." : path, error);
}

} // namespace

DesktopFiles::DesktopFiles(const Path& storageDirectory, const Path& installDirectory)
    : storage_(absolutePath(storageDirectory)), install_(absolutePath(installDirectory))
{
    // A folder that cannot be made shows as a volume without free space.
    std::error_code error;
    fs::create_directories(storage_, error);
}

Files::Path DesktopFiles::defaultStorageDirectory()
{
    const Path data = fromEnvironment("XDG_DATA_HOME");
    // A relative or unset XDG_DATA_HOME is ignored: with HOME=/home/player the result is
    // /home/player/.local/share/sorabi.
    return (data.is_absolute() ? data : fromEnvironment("HOME") / ".local/share") / "sorabi";
}

Files::Path DesktopFiles::builtInstallDirectory()
{
    return SORABI_GAME_DATA_DIR;
}

Files::Path DesktopFiles::homeDirectory() const
{
    return fromEnvironment("HOME");
}

bool DesktopFiles::exists(const Path& file) const
{
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<std::uint64_t> DesktopFiles::size(const Path& file) const
{
    std::error_code error;
    const std::uint64_t bytes = fs::file_size(file, error);
    return error ? std::nullopt : std::optional{bytes};
}

std::optional<std::chrono::system_clock::time_point> DesktopFiles::modified(const Path& file) const
{
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    return error ? std::nullopt : std::optional{std::chrono::file_clock::to_sys(time)};
}

std::uint64_t DesktopFiles::freeSpace(const Path& directory) const
{
    std::error_code error;
    const auto space = fs::space(directory, error);
    // The space open to an ordinary user, which can be less than what is free.
    return error ? 0 : space.available;
}

std::optional<std::string> DesktopFiles::read(const Path& file) const
{
    // A missing file gives no value, an empty one an empty string.
    return Descriptor{file, O_RDONLY}.readAll();
}

bool DesktopFiles::write(const Path& file, std::string_view bytes)
{
    const Path draft = Path{file} += ".new";
    const Descriptor out{draft, O_WRONLY | O_CREAT | O_TRUNC};
    // The order matters: if the rename came before the sync, a power cut could leave the final
    // name on incomplete data.
    if (!out.writeAll(bytes) || !out.sync() || !rename(draft, file)) {
        ::unlink(draft.c_str());
        return false;
    }
    return true;
}

bool DesktopFiles::rename(const Path& from, const Path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return false;
    // The new name only survives a power cut once the folder is on the disk too.
    Descriptor{to.parent_path(), O_RDONLY | O_DIRECTORY}.sync();
    return true;
}

bool DesktopFiles::remove(const Path& file)
{
    // A file that is already gone counts as removed.
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}

} // namespace sorabi
