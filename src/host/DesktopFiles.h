#pragma once

#include "platform/Files.h"

namespace sorabi {

/// The files of a POSIX desktop.
class DesktopFiles : public Files {
public:
    /// Creates the storage folder if need be.
    DesktopFiles(const Path& storageDirectory, const Path& installDirectory);

    /// Where saves live unless the player says otherwise: "sorabi" in the user's data folder.
    static Path defaultStorageDirectory();
    /// The install folder that the build has put together, for a game that runs from the build tree.
    static Path builtInstallDirectory();

    Path storageDirectory() const override { return storage_; }
    Path installDirectory() const override { return install_; }
    Path homeDirectory() const override;

    bool exists(const Path& file) const override;
    std::optional<std::uint64_t> size(const Path& file) const override;
    std::optional<std::chrono::system_clock::time_point> modified(const Path& file) const override;
    std::uint64_t freeSpace(const Path& directory) const override;

    std::optional<std::string> read(const Path& file) const override;
    bool write(const Path& file, std::string_view bytes) override;
    bool remove(const Path& file) override;
    bool rename(const Path& from, const Path& to) override;

private:
    Path storage_;
    Path install_;
};

} // namespace sorabi
