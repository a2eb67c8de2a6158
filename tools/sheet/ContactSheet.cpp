/*
 * Gathers captioned pictures and paints them as a grid into one PNG, and marks the zones of a
 * display tree on a picture. Nothing is laid out until save, which sizes every cell by the largest
 * width and height added so far.
 */
#include "sheet/ContactSheet.h"

#include "runtime/Clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sorabi {
namespace {

constexpr int gap = 6;
constexpr int captionHeight = 22;
constexpr double pageShape = 1.6;
constexpr Argb paper = 0xfffffdf7;

} // namespace

void ContactSheet::add(Image picture, std::string caption)
{
    cells_.push_back({std::move(picture), std::move(caption)});
}

void ContactSheet::save(const std::filesystem::path& png) const
{
    // Starting at 1 keeps the division below valid for a sheet without pictures, which becomes a
    // small blank page.
    int cellWidth = 1;
    int cellHeight = 1;
    for (const Cell& cell : cells_) {
        cellWidth = std::max(cellWidth, cell.picture.width() + gap);
        cellHeight = std::max(cellHeight, cell.picture.height() + captionHeight + gap);
    }
    const int count = std::max(1, int(cells_.size()));
    // Solves columns * cellWidth = pageShape * rows * cellHeight with rows = count / columns. Ten
    // square cells give sqrt(16) = 4 columns, and so 3 rows.
    const int landscape = int(std::ceil(std::sqrt(pageShape * count * cellHeight / cellWidth)));
    const int columns = std::min(count, columns_ > 0 ? columns_ : landscape);
    const int rows = (count + columns - 1) / columns;

    // Each cell includes the gap to its right and below; the extra one is for the left and top
    // edges.
    Image page(columns * cellWidth + gap, rows * cellHeight + gap, paper);
    const TextStyle captionStyle{.box{double(cellWidth - gap), captionHeight}, .size = 16};
    for (int index = 0; const Cell& cell : cells_) {
        const int x = gap + index % columns * cellWidth;
        const int y = gap + index / columns * cellHeight;
        graphics_.blend(page, page.rect(), cell.picture, x, y);
        const Point middle{x + (cellWidth - gap) / 2.0, y + cell.picture.height() + captionHeight / 2.0};
        graphics_.text(cell.caption, captionStyle)->paint(page, Matrix::translation(middle));
        ++index;
    }
    if (!(std::ofstream(png, std::ios::binary) << graphics_.encode(page, ImageFormat::png) << std::flush))
        throw std::runtime_error("cannot write " + png.string());
}

// Works down the tree, with each child's matrix applied before its parent's. The object's own
// matrix and zone are left out. A child that is not visible can still have its own zone marked,
// but nothing inside it is.
void drawZones(Graphics& graphics, Image& target, const DisplayObject& object, const Matrix& toPixels)
{
    for (const auto& child : object.children()) {
        const Matrix matrix = toPixels * child->matrix();
        if (const auto zone = child->zone(); zone && child->asClip()) {
            const Rect box = matrix.apply(*zone);
            graphics.rectangle(box, child->isShown() ? 0x500060ff : 0x20ff0060)->paint(target, {});
            // The minimum width leaves names room on narrow zones.
            const TextStyle style{.box{std::max(box.width, 90.0), 20},
                                  .size = 13,
                                  .color = 0xff002080,
                                  .outlineColor = 0xffffffff,
                                  .outlineWidth = 2};
            graphics.text(child->name(), style)->paint(target, Matrix::translation(box.centre()));
        }
        if (child->visible())
            drawZones(graphics, target, *child, matrix);
    }
}

} // namespace sorabi
