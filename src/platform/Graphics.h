#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <string>

namespace sorabi {

/// Something that can be painted sharply at any scale and angle. It never changes, so its pixels can be
/// cached.
class Art {
public:
    virtual ~Art() = default;
    virtual Rect bounds() const = 0;
    /// Paints over what `target` holds; `toPixels` maps the art's own units to the target's pixels.
    virtual void paint(Image& target, const Matrix& toPixels) const = 0;
    /// Set when the art is one colour all over its bounds, and so needs no pixels of its own.
    virtual std::optional<Argb> flatColor() const { return std::nullopt; }
    /// Whether `paint` may be called on several threads at once, each with a target of its own.
    virtual bool paintsOnAnyThread() const { return false; }
    /// For art that paints on the game's thread alone: art made on that thread that paints the same on any,
    /// to be kept only for the paints at hand; null where there is none.
    virtual std::shared_ptr<const Art> forAnyThread() const { return nullptr; }
    /// Lets go of what the art keeps only so that several threads may paint it at once. Painting so again
    /// makes that anew.
    virtual void letGoOfCopies() const {}
    /// How many threads may paint the art at once with what it keeps; on more, the others make what they
    /// need anew, which takes a while.
    virtual std::size_t readyForThreads() const { return std::numeric_limits<std::size_t>::max(); }
};

using ArtPtr = std::shared_ptr<const Art>;

struct TextStyle {
    enum class Align { start, middle, end };

    /// Centred on the origin. Text wraps at its width and shrinks until it fits.
    Size box{600, 60};
    double size = 28;
    double lineHeight = 1.3;
    Argb color = 0xff4a3630;
    Argb outlineColor = 0;
    double outlineWidth = 0;
    Align horizontal = Align::middle;
    Align vertical = Align::middle;
    bool bold = true;
};

/// An outlined tube along a quadratic curve: a puppet's arm or leg.
struct Tube {
    Point from;
    Point control;
    Point to;
    double width = 0;
    Argb color = 0;
    double outlineWidth = 0;
    Argb outlineColor = 0;
    /// No outline round the start, which then merges with what it lies on.
    bool openStart = false;
    /// Ends in a straight hem instead of a round tip.
    bool cutEnd = false;

    friend auto operator<=>(const Tube&, const Tube&) = default;
};

enum class ImageFormat { png, jpeg };

/// The canvas: turns descriptions into art, and combines and encodes pixels. `blend` and `wash` may be called
/// on several threads at once, on parts of the pixels that do not overlap.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// SVG elements, without a root around them, laid down at `opacity` as a whole, as a translucent group
    /// is. Throws std::runtime_error when it cannot read them.
    virtual ArtPtr svg(const std::string& elements, double opacity = 1) = 0;
    /// Plain UTF-8, with '\n' for line breaks.
    virtual ArtPtr text(const std::string& text, const TextStyle& style) = 0;
    virtual ArtPtr tube(const Tube& tube) = 0;
    virtual ArtPtr rectangle(const Rect& rect, Argb color) = 0;
    /// The pixels stretched over `area`.
    virtual ArtPtr picture(std::shared_ptr<const Image> pixels, const Rect& area, bool smooth) = 0;
    /// Lets go of what is kept from one piece of art to the next only to make the next sooner, such as the
    /// fonts that text has been set in, which are found again when they are next asked for.
    virtual void letGoOfCaches() {}

    enum class Blend {
        over,
        copy,
        /// Keeps the target only where the source is opaque.
        mask
    };
    /// Combines `source`, whose corner lies at (x, y) of `target`, with the target's pixels inside `area`.
    virtual void blend(Image& target, const PixelRect& area, const Image& source, int x, int y,
                       double alpha = 1, Blend mode = Blend::over) = 0;

    /// Combines `source`, laid on `target` by `toTarget` and sampled smoothly between its pixels, with the
    /// target's pixels inside `area`. A `padded` source reaches past its edges with the pixels on them, so
    /// that tiles laid side by side meet without a seam.
    virtual void blendMapped(Image& target, const PixelRect& area, const Image& source,
                             const Matrix& toTarget, double alpha = 1, Blend mode = Blend::over,
                             bool padded = false) = 0;

    /// Lays a colour over the pixels inside `area`.
    virtual void wash(Image& target, const PixelRect& area, Argb color, double alpha) = 0;

    /// The bytes of an image file.
    virtual std::string encode(const Image& image, ImageFormat format) = 0;
};

} // namespace sorabi
