/*
 * Gives a piece of art a fixed size and shows it as a display object. `Bitmap` holds the art
 * twice, in `data_` and in `art_`, and `setBitmapData` keeps the two in step.
 */
#include "runtime/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace sorabi {

BitmapData::BitmapData(int width, int height, ArtPtr art, std::string symbol)
    : width_(width), height_(height), art_(std::move(art)), symbol_(std::move(symbol))
{
}

BitmapData::BitmapData(Graphics& graphics, int width, int height, Argb color)
    : BitmapData(width, height, graphics.rectangle({0, 0, double(width), double(height)}, color))
{
}

BitmapData::BitmapData(Graphics& graphics, Image pixels, double density, bool smooth)
    : width_(int(std::lround(pixels.width() / density))),
      height_(int(std::lround(pixels.height() / density))),
      art_(graphics.picture(std::make_shared<Image>(std::move(pixels)),
                            {0, 0, double(width_), double(height_)}, smooth))
{
}

Image BitmapData::pixels() const
{
    Image image(width_, height_);
    art_->paint(image, {});
    return image;
}

void Bitmap::setBitmapData(std::optional<BitmapData> data)
{
    data_ = std::move(data);
    art_.art = data_ ? data_->art() : nullptr;
}

void Bitmap::fitInto(const Rect& area)
{
    const Rect own = zone().value_or(Rect{});
    if (own.empty())
        return;
    // The smaller ratio lets both sides fit: a 200 by 100 picture in a 100 by 100 area at the
    // origin gets min(0.5, 1) = 0.5 and lands at (0, 25).
    const double scale = std::min(area.width / own.width, area.height / own.height);
    setScale(scale);
    setPosition(area.centre() - own.centre() * scale);
}

std::string_view Bitmap::symbol() const
{
    return data_ ? data_->symbol() : std::string_view{};
}

std::span<const PlacedArt> Bitmap::art() const
{
    return {&art_, data_ ? 1u : 0u};
}

std::optional<Rect> Bitmap::zone() const
{
    if (!data_)
        return std::nullopt;
    return Rect{0, 0, double(data_->width()), double(data_->height())};
}

} // namespace sorabi
