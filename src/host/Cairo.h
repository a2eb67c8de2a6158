#pragma once

#include "host/CPtr.h"
#include "platform/Graphics.h"

#include <cairo.h>
#include <functional>
#include <glib-object.h>
#include <mutex>

namespace sorabi {

template <class T>
using GObjectPtr = CPtr<T, g_object_unref>;
using CairoContext = CPtr<cairo_t, cairo_destroy>;
using CairoSurface = CPtr<cairo_surface_t, cairo_surface_destroy>;

/// How far, in pixels, the straight pieces that stand for a curve may stray from it.
constexpr double curveTolerance = 0.2;

/// A view of the image's own pixels.
CairoSurface surfaceOn(const Image& image);
CairoContext cairoOn(Image& target, const Matrix& toPixels = {});
void setColor(cairo_t* context, Argb color);
/// Strokes the current path with round caps and joins, and keeps it.
void strokeRound(cairo_t* context, Argb color, double width);
/// Where art that is painted by a function may be painted.
enum class PaintThreads {
    /// The function calls what keeps state of its own, as a text layout's fonts do.
    gameOnly,
    /// The function paints with what is its own or only read: a path, a picture's pixels.
    any
};
/// Held while text is laid out, by pango or by librsvg, which also keeps state of its own between drawings.
/// Every thread lays text out in one font map, so that each font, at each size and slant, is loaded once for
/// all of them: pango would keep a map for each thread, with a copy of every font that the thread has laid
/// text out in, megabytes over the stages on threads that paint for the whole game. So one thread at a time
/// lays text out.
[[nodiscard]] std::unique_lock<std::mutex> layOutTextAlone();
/// Lets go of the fonts that text and drawings have been laid out in; those asked for again are found again.
void letGoOfFonts();
/// Art that is painted by a function, in the art's own units.
ArtPtr cairoArt(const Rect& bounds, std::function<void(cairo_t*)> paint,
                PaintThreads threads = PaintThreads::gameOnly);

} // namespace sorabi
