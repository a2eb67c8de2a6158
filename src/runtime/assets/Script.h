#pragma once

#include "platform/Image.h"
#include "runtime/AssetError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sorabi {

/// The words of one statement, read from left to right. Whatever is missing or malformed throws `AssetError`.
class Words {
public:
    Words(SourceLine where, std::vector<std::string> words)
        : where_(std::move(where)), words_(std::move(words))
    {
    }

    const SourceLine& where() const { return where_; }
    [[noreturn]] void fail(const std::string& problem) const { throw AssetError(where_, problem); }

    bool done() const { return next_ == words_.size(); }
    void expectEnd() const;
    /// Empty past the end.
    std::string_view peek(std::size_t ahead = 0) const;
    bool nextIsNumber() const;
    /// Takes the next word if it is this one.
    bool accept(std::string_view word);
    void expect(std::string_view word);

    std::string word();
    double number() { return numbers(1, 1).front(); }
    int integer() { return toInteger(word()); }
    Point point();
    Size size();
    /// "X,Y", or one number that stands for both.
    Point pair();
    Rect rect();
    Argb color() { return toColor(word()); }
    /// Between `least` and `most` numbers joined by commas.
    std::vector<double> numbers(std::size_t least, std::size_t most);

    int toInteger(std::string_view text) const;
    Argb toColor(std::string_view text) const;

private:
    SourceLine where_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

/// The statements of one line, which semicolons separate.
using Line = std::vector<Words>;

/// An unindented heading, such as "clip park.kick 120", with the indented lines under it.
struct Block {
    std::string kind;
    std::string name;
    SourceLine where;
    std::string text;

    /// The words of the heading after the name.
    Words heading() const;
    std::vector<Line> body() const;
};

/// Finds the blocks of a file without reading their bodies yet. Messages call the file `displayName`.
std::vector<Block> readBlocks(const std::filesystem::path& file, const std::string& displayName);

std::string readTextFile(const std::filesystem::path& file);
std::vector<std::string> split(std::string_view text, char separator);

} // namespace sorabi
