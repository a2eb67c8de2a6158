#pragma once

#include <stdexcept>
#include <string>

namespace sorabi {

struct SourceLine {
    std::string file;
    int number = 0;
};

/// A fault in the assets, or a name that they lack.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    AssetError(const SourceLine& where, const std::string& problem)
        : std::runtime_error(where.file + ":" + std::to_string(where.number) + ": " + problem)
    {
    }
};

} // namespace sorabi
