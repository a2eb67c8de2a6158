#pragma once

#include "runtime/DisplayObject.h"

namespace sorabi {

/// A picture of a fixed size, with its origin at the top left. It is immutable and cheap to copy. One that
/// comes from the library holds no pixels of its own and is sharp at any scale.
class BitmapData {
public:
    /// `art` is shown between (0, 0) and (width, height).
    BitmapData(int width, int height, ArtPtr art, std::string symbol = {});
    /// One colour all over.
    BitmapData(Graphics& graphics, int width, int height, Argb color);
    /// One pixel to the unit, or `density` pixels to the unit.
    BitmapData(Graphics& graphics, Image pixels, double density = 1, bool smooth = true);

    int width() const { return width_; }
    int height() const { return height_; }
    const ArtPtr& art() const { return art_; }
    /// Its name in the library, or empty.
    const std::string& symbol() const { return symbol_; }
    /// Its pixels, one to the unit.
    Image pixels() const;

private:
    int width_;
    int height_;
    ArtPtr art_;
    std::string symbol_;
};

/// Shows a `BitmapData`, or nothing. Its whole rectangle counts for taps, which go to its parent.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::optional<BitmapData> data = std::nullopt) { setBitmapData(std::move(data)); }

    const std::optional<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::optional<BitmapData> data);
    /// Scales and moves it so that it fills as much of `area` as its shape allows, in the middle.
    void fitInto(const Rect& area);

    std::string_view symbol() const override;
    std::span<const PlacedArt> art() const override;
    std::optional<Rect> zone() const override;
    bool isTapTarget() const override { return false; }

private:
    std::optional<BitmapData> data_;
    PlacedArt art_;
};

} // namespace sorabi
