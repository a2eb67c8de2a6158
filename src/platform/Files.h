#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sorabi {

/// The machine's local files. Nothing here throws: a failure is a false or empty answer.
class Files {
public:
    using Path = std::filesystem::path;

    virtual ~Files() = default;

    /// The game's private, writable folder.
    virtual Path storageDirectory() const = 0;
    /// The folder shipped with the game: the master database and the "textfile" folder.
    virtual Path installDirectory() const = 0;
    virtual Path homeDirectory() const = 0;

    virtual bool exists(const Path& file) const = 0;
    virtual std::optional<std::uint64_t> size(const Path& file) const = 0;
    virtual std::optional<std::chrono::system_clock::time_point> modified(const Path& file) const = 0;
    /// Bytes that the game may still use on the folder's volume; 0 when that cannot be found out.
    virtual std::uint64_t freeSpace(const Path& directory) const = 0;

    virtual std::optional<std::string> read(const Path& file) const = 0;
    /// All or nothing: whenever the game is killed or the disk fills up, the file holds either its old
    /// content or the whole of the new.
    virtual bool write(const Path& file, std::string_view bytes) = 0;
    /// True when the file is gone afterwards, also if it never existed.
    virtual bool remove(const Path& file) = 0;
    /// Gives a file or a folder another name in the same folder, replacing a file of that name. It keeps
    /// either name whenever the game is killed.
    virtual bool rename(const Path& from, const Path& to) = 0;

    /// All or nothing, like write().
    bool copy(const Path& from, const Path& to)
    {
        const auto bytes = read(from);
        return bytes && write(to, *bytes);
    }
};

} // namespace sorabi
