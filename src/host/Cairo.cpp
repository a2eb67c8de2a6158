#include "host/Cairo.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace sorabi {
namespace {

class FunctionArt : public Art {
public:
    FunctionArt(const Rect& bounds, std::function<void(cairo_t*)> paint, PaintThreads threads)
        : bounds_(bounds), paint_(std::move(paint)), threads_(threads)
    {
    }

    Rect bounds() const override { return bounds_; }
    bool paintsOnAnyThread() const override { return threads_ == PaintThreads::any; }
    void paint(Image& target, const Matrix& toPixels) const override
    {
        paint_(cairoOn(target, toPixels).get());
    }

private:
    Rect bounds_;
    std::function<void(cairo_t*)> paint_;
    PaintThreads threads_;
};

/// Lives as long as the game, as the map that pango would make for each thread lives as long as it.
PangoFontMap* sharedFontMap()
{
    static PangoFontMap* const shared = pango_cairo_font_map_new();
    return shared;
}

std::mutex layingOut;

/// Cairo keeps the last few hundred fonts that nothing holds any more, in case they are asked for again, each
/// with every glyph that it has measured and traced and with its font file open, and it has no call that lets
/// go of them. Over a whole game those came to megabytes. Making as many fonts again of a face that draws
/// nothing, and dropping them at once, pushes out those that were kept.
void pushOutKeptFonts()
{
    constexpr int moreThanCairoKeeps = 300;
    // A new face each time, so that none of these is one that was kept the last time.
    const CPtr<cairo_font_face_t, cairo_font_face_destroy> blank{cairo_user_font_face_create()};
    const CPtr<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    for (int size = 1; size <= moreThanCairoKeeps; ++size) {
        cairo_matrix_t font;
        cairo_matrix_init_scale(&font, size, size);
        cairo_scaled_font_destroy(cairo_scaled_font_create(blank.get(), &font, &identity, options.get()));
    }
}

} // namespace

std::unique_lock<std::mutex> layOutTextAlone()
{
    std::unique_lock lock(layingOut);
    thread_local bool sharing = false;
    if (!sharing) {
        pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(sharedFontMap()));
        sharing = true;
    }
    return lock;
}

void letGoOfFonts()
{
    // The map keeps every font and fallback set that any text has asked for, each with the glyphs that it
    // has measured, and over a whole game those come to megabytes.
    const std::lock_guard lock(layingOut);
    pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(sharedFontMap()));
    pushOutKeptFonts();
}

CairoSurface surfaceOn(const Image& image)
{
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Argb*>(image.pixels().data()));
    return CairoSurface{cairo_image_surface_create_for_data(
        bytes, CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.width() * int(sizeof(Argb)))};
}

CairoContext cairoOn(Image& target, const Matrix& toPixels)
{
    CairoContext context{cairo_create(surfaceOn(target).get())};
    const cairo_matrix_t matrix{toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.tx, toPixels.ty};
    cairo_set_matrix(context.get(), &matrix);
    cairo_set_tolerance(context.get(), curveTolerance);
    return context;
}

void setColor(cairo_t* context, Argb color)
{
    const auto channel = [color](int shift) { return (color >> shift & 0xff) / 255.0; };
    cairo_set_source_rgba(context, channel(16), channel(8), channel(0), channel(24));
}

void strokeRound(cairo_t* context, Argb color, double width)
{
    setColor(context, color);
    cairo_set_line_width(context, width);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(context);
}

ArtPtr cairoArt(const Rect& bounds, std::function<void(cairo_t*)> paint, PaintThreads threads)
{
    return std::make_shared<FunctionArt>(bounds, std::move(paint), threads);
}

} // namespace sorabi
