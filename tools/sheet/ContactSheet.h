#pragma once

#include "platform/Graphics.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sorabi {

class DisplayObject;

/// Pictures of one size in a grid, each with a caption under it.
class ContactSheet {
public:
    /// With 0 columns the grid is made about as wide as a landscape page.
    explicit ContactSheet(Graphics& graphics, int columns = 0) : graphics_(graphics), columns_(columns) {}

    void add(Image picture, std::string caption);
    /// Throws std::runtime_error when the file cannot be written.
    void save(const std::filesystem::path& png) const;

private:
    struct Cell {
        Image picture;
        std::string caption;
    };

    Graphics& graphics_;
    int columns_;
    std::vector<Cell> cells_;
};

/// Marks the zones inside `object` on `target` with their names, hidden ones more faintly.
void drawZones(Graphics& graphics, Image& target, const DisplayObject& object, const Matrix& toPixels);

} // namespace sorabi
