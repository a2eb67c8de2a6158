#pragma once

#include "runtime/AssetError.h"

#include <filesystem>
#include <map>
#include <vector>

namespace sorabi {

/// Colours by name, as SVG writes them.
using Palette = std::map<std::string, std::string, std::less<>>;

/// An SVG file taken apart into its drawings: the elements with an id directly under the root.
class SvgFile {
public:
    /// Messages call the file `displayName`.
    SvgFile(const std::filesystem::path& file, const std::string& displayName);

    std::vector<std::string> ids() const;
    bool has(const std::string& id) const { return drawings_.contains(id); }
    const SourceLine& where(const std::string& id) const { return drawings_.at(id).where; }
    /// The drawing with the styles and definitions that it uses, and with its `var()` colours filled in. An
    /// opacity of the drawing as a whole is left out of them, and is its `opacity`.
    std::string elements(const std::string& id, const Palette& palette) const;
    double opacity(const std::string& id) const { return drawings_.at(id).opacity; }

private:
    struct Drawing {
        SourceLine where;
        std::string elements;
        double opacity = 1;
    };

    std::map<std::string, Drawing> drawings_;
};

} // namespace sorabi
