#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sorabi {

class Files;

/// A shipped data file is missing or unusable; the game cannot run without it.
class DataFileError : public std::runtime_error {
public:
    DataFileError(std::string_view fileName, std::string_view problem);
};

/// The text of one file of the "textfile" folder, with LF line ends and no blank lines around it.
class TextLoader {
public:
    /// Reads at once, so that no table is ever parsed before its text is there. Throws `DataFileError` for a
    /// missing or empty file.
    TextLoader(const Files& files, std::string_view fileName);

    const std::string& getText() const { return text_; }
    void clearText() { text_.clear(); }

private:
    std::string text_;
};

/// The loaded data files, by name.
class TextManager {
public:
    explicit TextManager(const Files& files) : files_(files) {}

    /// Loads the file, again if it was added before. Throws `DataFileError`.
    void addFile(std::string_view fileName);
    /// Throws `DataFileError` for a name that was never added.
    const std::string& getLoadText(std::string_view fileName) const;
    void clearAllText();

private:
    const Files& files_;
    std::map<std::string, TextLoader, std::less<>> loaders_;
};

} // namespace sorabi
