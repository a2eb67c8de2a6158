/*
 * Art made here paints itself later, whereas blending and washing change the target's pixels at
 * once, within the part of the area that lies inside the target.
 */
#pragma once

#include "platform/Graphics.h"

namespace sorabi {

/// Draws with cairo, librsvg and pango.
class CairoGraphics : public Graphics {
public:
    ArtPtr svg(const std::string& elements, double opacity = 1) override;
    ArtPtr text(const std::string& text, const TextStyle& style) override;
    ArtPtr tube(const Tube& tube) override;
    ArtPtr rectangle(const Rect& rect, Argb color) override;
    ArtPtr picture(std::shared_ptr<const Image> pixels, const Rect& area, bool smooth) override;
    void letGoOfCaches() override;
    void blend(Image& target, const PixelRect& area, const Image& source, int x, int y, double alpha,
               Blend mode) override;
    // Leaves the target as it is when the matrix has no inverse, since pixels are looked up
    // backwards, from target to source.
    void blendMapped(Image& target, const PixelRect& area, const Image& source, const Matrix& toTarget,
                     double alpha, Blend mode, bool padded) override;
    void wash(Image& target, const PixelRect& area, Argb color, double alpha) override;
    // Throws std::runtime_error if the image is empty or cannot be written.
    std::string encode(const Image& image, ImageFormat format) override;
};

} // namespace sorabi
