#include "runtime/draw/Renderer.h"

namespace sorabi {
namespace {

using Blend = Graphics::Blend;
using Items = std::span<const DrawItem>;

/// Pixels to paint on, and the place of their corner on the screen.
struct Sheet {
    Image& pixels;
    int x = 0;
    int y = 0;
};

class Painter {
public:
    Painter(Graphics& graphics, RasterCache* cache) : graphics_(graphics), cache_(cache) {}

    void paint(Sheet sheet, const PixelRect& region, Items items)
    {
        for (std::size_t i = 0; i < items.size(); i += 1 + items[i].layerSize) {
            const DrawItem& item = items[i];
            const PixelRect area = item.area.intersected(region);
            if (area.empty())
                continue;
            if (item.layerSize == 0)
                paintArt(sheet, area, item.art, item.matrix, item.alpha, Blend::over);
            else
                paintLayer(sheet, area, item, items.subspan(i + 1, item.layerSize));
        }
    }

    /// Starts from the topmost item that hides the whole region, as a backdrop does, or else from the
    /// background.
    void repaint(Image& screen, const PixelRect& region, Items items, Argb background)
    {
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < items.size(); i += 1 + items[i].layerSize)
            if (items[i].layerSize == 0 && items[i].alpha == 1 && items[i].area.intersected(region) == region)
                candidates.push_back(i);
        for (auto i = candidates.rbegin(); i != candidates.rend(); ++i) {
            const DrawItem& item = items[*i];
            const Raster* raster = cache_->find(item.art, item.matrix);
            if (raster &&
                raster->opaque.moved(int(item.matrix.tx), int(item.matrix.ty)).intersected(region) ==
                    region) {
                paintArt({screen}, region, item.art, item.matrix, 1, Blend::copy);
                return paint({screen}, region, items.subspan(*i + 1));
            }
        }
        screen.fill(region, background);
        paint({screen}, region, items);
    }

private:
    void put(Sheet sheet, const PixelRect& area, const Sheet& source, double alpha, Blend mode)
    {
        graphics_.blend(sheet.pixels, area.moved(-sheet.x, -sheet.y), source.pixels, source.x - sheet.x,
                        source.y - sheet.y, alpha, mode);
    }

    void paintArt(Sheet sheet, const PixelRect& area, const ArtPtr& art, const Matrix& matrix, double alpha,
                  Blend mode)
    {
        if (const Raster* raster = cache_ ? cache_->find(art, matrix) : nullptr) {
            const PixelRect place = raster->place.moved(int(matrix.tx) - sheet.x, int(matrix.ty) - sheet.y);
            graphics_.blend(sheet.pixels, area.moved(-sheet.x, -sheet.y), raster->pixels, place.x, place.y,
                            alpha, mode);
        } else {
            paintAfresh(sheet, area, *art, matrix, alpha, mode);
        }
    }

    void paintAfresh(Sheet sheet, const PixelRect& area, const Art& art, const Matrix& matrix, double alpha,
                     Blend mode)
    {
        Image pixels(area.width, area.height);
        art.paint(pixels, Matrix::translation({double(-area.x), double(-area.y)}) * matrix);
        put(sheet, area, {pixels, area.x, area.y}, alpha, mode);
    }

    void paintLayer(Sheet sheet, const PixelRect& area, const DrawItem& head, Items contents)
    {
        Image pixels(area.width, area.height);
        const Sheet layer{pixels, area.x, area.y};
        paint(layer, area, contents);
        if (head.art)
            paintArt(layer, area, head.art, head.matrix, 1, Blend::mask);
        if (head.slantedCrop)
            paintAfresh(layer, area, *graphics_.rectangle(*head.slantedCrop, 0xffffffff), head.matrix, 1,
                        Blend::mask);
        if (!head.color.isIdentity())
            head.color.apply(pixels);
        put(sheet, area, layer, head.alpha, Blend::over);
    }

    Graphics& graphics_;
    RasterCache* cache_;
};

} // namespace

PixelRect Renderer::update(const DisplayObject& root, const Matrix& toPixels, const PixelRect& viewport,
                           Argb background)
{
    DrawList list = flatten(root, toPixels, viewport, Precision::snapped);
    PixelRect changed = changedArea(shown_, list);
    if (screen_.rect() != viewport || background_ != background) {
        screen_ = Image(viewport.width, viewport.height);
        cache_.setScreenArea(viewport.area());
        background_ = background;
        changed = viewport;
    }
    shown_ = std::move(list);
    if (!changed.empty()) {
        Painter(graphics_, &cache_).repaint(screen_, changed, shown_, background);
        cache_.endFrame();
    }
    return changed;
}

void Renderer::drawOnce(Graphics& graphics, Image& target, const DisplayObject& object,
                        const Matrix& toPixels)
{
    const DrawList list = flatten(object, toPixels, target.rect(), Precision::exact);
    Painter(graphics, nullptr).paint({target}, target.rect(), list);
}

} // namespace sorabi
