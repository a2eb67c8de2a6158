/*
 * Ties a folder's life to an object: the constructor makes it and the destructor removes it.
 * Copying is off, since two owners would remove the same folder.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace sorabi {

/// A new, empty folder that goes again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp writes the final name over the X's, so it needs a string of our own that it can
        // change.
        std::string name = (std::filesystem::temp_directory_path() / "sorabi-XXXXXX").string();
        if (!::mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
        path_ = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        // With an error code remove_all reports a failed removal without throwing, and an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace sorabi
