#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace sorabi::playtest {

/// A command that was malformed or did not succeed. The game itself is unharmed.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script, taken word by word. Double quotes keep blanks; a word that starts with # ends the
/// line. Asking for a word that is missing or ill-formed throws a Failure.
class Words {
public:
    explicit Words(const std::string& line);

    bool empty() const { return next_ == words_.size(); }
    bool atNumber() const;

    std::string word();
    double number();
    /// A whole number, 0 or more.
    int count();

    /// Takes the next word if it is this one.
    bool accept(const std::string& word);
    /// Throws if words are left over.
    void finish() const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

} // namespace sorabi::playtest
